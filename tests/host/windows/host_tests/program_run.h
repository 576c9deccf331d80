#pragma once

#include <windows.h>

#include <string>

// A program of the test folder (where Tarnwell.exe and its libraries lie), run to its end.
class ProgramRun {
public:
    // The full path of a file in the test folder.
    static std::wstring PathInTestFolder(const std::wstring& fileName);

    // Starts the command line and waits, with generous patience, for the program to end.
    explicit ProgramRun(const std::wstring& commandLine);

    bool Started() const { return started_; }
    bool Finished() const { return finished_; }
    DWORD ExitCode() const { return exitCode_; }

private:
    bool started_ = false;
    bool finished_ = false;
    DWORD exitCode_ = 0;
};

// The command line that starts Tarnwell.exe with the given arguments.
std::wstring TarnwellCommandLine(const std::wstring& arguments);
