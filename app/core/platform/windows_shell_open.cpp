/*
 * Opens a file through the shell and sorts the outcome into three results.
 */
#include "windows_shell_open.h"

#ifdef _WIN32

#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

namespace tarnwell {

namespace {

bool isExistingFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

FileOpenResult shellOpenFile(const std::wstring& path) {
    // Checked first because the shell would open a folder too; here a folder counts as not found.
    if (path.empty() || !isExistingFile(path)) {
        return FileOpenResult::fileNotFound;
    }
    // Values above 32 mean the shell started the application.
    const auto code = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (code > 32) {
        return FileOpenResult::done;
    }
    // The file can still vanish after the check. Other codes, such as 31 for no associated
    // application, are plain errors.
    if (code == SE_ERR_FNF || code == SE_ERR_PNF) {
        return FileOpenResult::fileNotFound;
    }
    return FileOpenResult::error;
}

}  // namespace tarnwell

#endif
