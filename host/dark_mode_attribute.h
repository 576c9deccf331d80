#pragma once

#include <windows.h>

// The window attribute that makes a title bar dark (true) or light (false).
class DarkModeAttribute {
public:
    virtual ~DarkModeAttribute() = default;

    virtual void Set(HWND window, BOOL dark) = 0;
};
