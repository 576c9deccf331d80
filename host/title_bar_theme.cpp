/*
 * Reads the per-user app theme from the registry and passes it to an attribute object that sets it
 * on a window. Apply reads the value anew, so a later call picks up a changed setting.
 */
#include "title_bar_theme.h"

#include "dwm_dark_mode_attribute.h"

namespace {

constexpr wchar_t kPersonalizeKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kAppsUseLightTheme[] = L"AppsUseLightTheme";

}  // namespace

TitleBarTheme::TitleBarTheme(DarkModeAttribute& attribute) : attribute_(attribute) {
}

const TitleBarTheme& TitleBarTheme::System() {
    static DwmDarkModeAttribute attribute;
    static const TitleBarTheme theme(attribute);
    return theme;
}

void TitleBarTheme::Apply(HWND window) const {
    DWORD appsUseLightTheme = 0;
    DWORD size = sizeof(appsUseLightTheme);
    if (RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, kAppsUseLightTheme, RRF_RT_REG_DWORD,
                     nullptr, &appsUseLightTheme, &size)
        != ERROR_SUCCESS) {
        return;
    }
    // The setting says light and the attribute says dark, hence the inversion: 0 gives TRUE, 1
    // gives FALSE.
    attribute_.Set(window, appsUseLightTheme == 0 ? TRUE : FALSE);
}
