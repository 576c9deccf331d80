#include "dwm_dark_mode_attribute.h"

#include <dwmapi.h>

namespace {

// Not in the mingw-w64 headers.
constexpr DWORD kUseImmersiveDarkMode = 20;

}  // namespace

void DwmDarkModeAttribute::Set(HWND window, BOOL dark) {
    DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &dark, sizeof(dark));
}
