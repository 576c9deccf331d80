/*
 * Appends single lines to the log file named by the environment, looking the path up again for
 * each line and dropping the line silently if the file cannot be opened.
 */
#include "test_log.h"

#include <windows.h>

#include <vector>

namespace {

std::wstring TestLogPath() {
    // The first call only asks for the size, terminator included; 0 means that the variable is not
    // set.
    const DWORD size = GetEnvironmentVariableW(L"TARNWELL_TEST_LOG", nullptr, 0);
    if (size == 0) {
        return {};
    }
    std::vector<wchar_t> path(size);
    GetEnvironmentVariableW(L"TARNWELL_TEST_LOG", path.data(), size);
    return path.data();
}

}  // namespace

void AppendTestLogLine(const std::string& line) {
    const std::wstring path = TestLogPath();
    if (path.empty()) {
        return;
    }
    // Opened per line: several libraries and processes append to the same file.
    HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    // Text and line break go out in one write in append mode, so that lines from different writers
    // do not split each other.
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}
