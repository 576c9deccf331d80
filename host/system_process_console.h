#pragma once

#include "process_console.h"

// The process console as Windows provides it.
class SystemProcessConsole final : public ProcessConsole {
public:
    bool AttachToParentConsole() override;
    bool IsDebuggerAttached() override;
    void OpenDebugConsole() override;
};
