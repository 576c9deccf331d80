/*
 * Starts a program, waits up to a minute for its end and keeps the outcome for the accessors; the
 * helpers build paths beside the running test executable.
 */
#include "program_run.h"

#include <vector>

namespace {

constexpr DWORD kRunPatienceMilliseconds = 60000;

std::wstring TestFolder() {
    std::vector<wchar_t> path(MAX_PATH);
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    std::wstring folder(path.data(), length);
    return folder.substr(0, folder.find_last_of(L'\\'));
}

}  // namespace

std::wstring ProgramRun::PathInTestFolder(const std::wstring& fileName) {
    return TestFolder() + L"\\" + fileName;
}

ProgramRun::ProgramRun(const std::wstring& commandLine) {
    // CreateProcessW may write into the command line, so it gets a writable copy with its own
    // terminator.
    std::vector<wchar_t> mutableCommandLine(commandLine.begin(), commandLine.end());
    mutableCommandLine.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    started_ = CreateProcessW(nullptr, mutableCommandLine.data(), nullptr, nullptr, FALSE, 0,
                              nullptr, nullptr, &startup, &process)
               != FALSE;
    if (!started_) {
        return;
    }
    finished_ = WaitForSingleObject(process.hProcess, kRunPatienceMilliseconds) == WAIT_OBJECT_0;
    if (finished_) {
        GetExitCodeProcess(process.hProcess, &exitCode_);
    } else {
        // Keeps a hung program from outliving the test. exitCode_ stays 0 in this case, so check
        // Finished() before trusting the exit code.
        TerminateProcess(process.hProcess, 0xDEAD);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

std::wstring TarnwellCommandLine(const std::wstring& arguments) {
    // The quotes keep a folder with spaces from splitting the program's path.
    std::wstring commandLine = L"\"" + ProgramRun::PathInTestFolder(L"Tarnwell.exe") + L"\"";
    if (!arguments.empty()) {
        commandLine += L" " + arguments;
    }
    return commandLine;
}
