#pragma once

#include "dark_mode_attribute.h"

// Sets the immersive dark-mode attribute through the desktop window manager.
class DwmDarkModeAttribute final : public DarkModeAttribute {
public:
    void Set(HWND window, BOOL dark) override;
};
