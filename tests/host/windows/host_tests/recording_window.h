#pragma once

#include <string>
#include <vector>

#include "win32_window.h"

// A plain window that records its creation and destruction hooks.
class RecordingWindow : public Win32Window {
public:
    using Win32Window::Win32Window;

    bool afterCreateResult = true;
    std::vector<std::string> hooks;

protected:
    bool AfterCreate() override {
        hooks.push_back("after create");
        return afterCreateResult;
    }
    void BeforeDestroy() override { hooks.push_back("before destroy"); }
};
