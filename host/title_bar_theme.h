#pragma once

#include <windows.h>

#include "dark_mode_attribute.h"

// Makes a window's title bar follow the user's light or dark app-theme setting.
class TitleBarTheme {
public:
    explicit TitleBarTheme(DarkModeAttribute& attribute);

    // The theme that sets the system's attribute.
    static const TitleBarTheme& System();

    // Leaves the title bar as it is when the setting cannot be read.
    void Apply(HWND window) const;

private:
    DarkModeAttribute& attribute_;
};
