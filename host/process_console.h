#pragma once

// What the host asks of the system to decide where its diagnostic output goes.
class ProcessConsole {
public:
    virtual ~ProcessConsole() = default;

    // Attaches to the console of the parent process; false when it has none.
    virtual bool AttachToParentConsole() = 0;
    virtual bool IsDebuggerAttached() = 0;
    // Creates a console of the process's own and points the standard streams at it.
    virtual void OpenDebugConsole() = 0;
};
