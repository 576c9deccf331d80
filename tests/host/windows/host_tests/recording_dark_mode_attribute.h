#pragma once

#include <vector>

#include "dark_mode_attribute.h"

// Remembers every dark-mode value a title bar was given, since Wine draws no title bars.
class RecordingDarkModeAttribute : public DarkModeAttribute {
public:
    struct Call {
        HWND window;
        BOOL dark;
    };

    void Set(HWND window, BOOL dark) override { calls.push_back({window, dark}); }

    std::vector<Call> calls;
};
