#pragma once

#include <windows.h>

#include "win32_window.h"

// Where the window tests place their windows, and how they read a child's place back.
inline constexpr Win32Window::Point kOrigin{10, 10};
inline constexpr Win32Window::Size kSize{1280, 720};

// The child's rectangle in its parent's client coordinates.
inline RECT ChildRect(HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

inline bool SameRect(const RECT& left, const RECT& right) {
    return EqualRect(&left, &right) != FALSE;
}
