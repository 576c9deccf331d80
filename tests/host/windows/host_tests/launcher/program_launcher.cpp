// Starts a program the way the tests need its parent to be: a parent with a console of its
// own (as a command prompt), one without a console (as a shortcut), or a debugger without a
// console. Ends with the started program's exit code.
// Usage: program_launcher.exe --with-console|--without-console|--debugger <command line>
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

enum class Parent { kWithConsole, kWithoutConsole, kDebugger };

constexpr int kUsageError = 0xBAD;

// What follows the first token of a command line.
std::wstring AfterFirstToken(const wchar_t* commandLine) {
    const wchar_t* cursor = commandLine;
    if (*cursor == L'"') {
        const wchar_t* closing = std::wcschr(cursor + 1, L'"');
        cursor = closing != nullptr ? closing + 1 : cursor + std::wcslen(cursor);
    } else {
        cursor += std::wcscspn(cursor, L" \t");
    }
    return cursor + std::wcsspn(cursor, L" \t");
}

bool ParseParent(const std::wstring& option, Parent& parent) {
    if (option == L"--with-console") {
        parent = Parent::kWithConsole;
    } else if (option == L"--without-console") {
        parent = Parent::kWithoutConsole;
    } else if (option == L"--debugger") {
        parent = Parent::kDebugger;
    } else {
        return false;
    }
    return true;
}

DWORD ExitCodeOf(HANDLE process) {
    WaitForSingleObject(process, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process, &exitCode);
    return exitCode;
}

DWORD DebugUntilExit(HANDLE process) {
    for (;;) {
        DEBUG_EVENT event{};
        if (!WaitForDebugEvent(&event, INFINITE)) {
            return ExitCodeOf(process);
        }
        DWORD continueStatus = DBG_CONTINUE;
        switch (event.dwDebugEventCode) {
            case CREATE_PROCESS_DEBUG_EVENT:
                CloseHandle(event.u.CreateProcessInfo.hFile);
                break;
            case LOAD_DLL_DEBUG_EVENT:
                CloseHandle(event.u.LoadDll.hFile);
                break;
            case EXCEPTION_DEBUG_EVENT:
                if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT) {
                    continueStatus = DBG_EXCEPTION_NOT_HANDLED;
                }
                break;
            case EXIT_PROCESS_DEBUG_EVENT:
                ContinueDebugEvent(event.dwProcessId, event.dwThreadId, DBG_CONTINUE);
                return event.u.ExitProcess.dwExitCode;
            default:
                break;
        }
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, continueStatus);
    }
}

}  // namespace

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    const std::wstring arguments = AfterFirstToken(GetCommandLineW());
    const size_t optionEnd = arguments.find(L' ');
    Parent parent;
    if (optionEnd == std::wstring::npos || !ParseParent(arguments.substr(0, optionEnd), parent)) {
        return kUsageError;
    }
    std::wstring commandLine = arguments.substr(optionEnd + 1);

    // Whatever console came down from the test program is let go first.
    FreeConsole();
    if (parent == Parent::kWithConsole && !AllocConsole()) {
        return kUsageError;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    const DWORD flags = parent == Parent::kDebugger ? DEBUG_ONLY_THIS_PROCESS : 0;
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr,
                        nullptr, &startup, &process)) {
        return kUsageError;
    }
    const DWORD exitCode = parent == Parent::kDebugger ? DebugUntilExit(process.hProcess)
                                                       : ExitCodeOf(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}
