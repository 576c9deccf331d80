/*
 * Checks how the registry's light theme setting reaches a window's dark title bar. The setting is
 * written through a scoped registry value, the theme reads it, and a recording attribute keeps
 * each call it receives. One test applies the theme directly; the other goes through a real
 * window, at creation and on later messages.
 */
#include "title_bar_theme.h"

#include <gtest/gtest.h>

#include <functional>

#include "recording_dark_mode_attribute.h"
#include "recording_window.h"
#include "scoped_registry_value.h"

namespace {

constexpr wchar_t kPersonalizeKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// attribute is declared before theme, which is constructed from it.
class TitleBarThemeSetting : public testing::Test {
protected:
    ScopedRegistryValue appsUseLightTheme{kPersonalizeKey, L"AppsUseLightTheme"};
    RecordingDarkModeAttribute attribute;
    TitleBarTheme theme{attribute};
};

// When applied is false no call may be made at all, and dark is not looked at.
struct SettingCase {
    const char* setting;
    std::function<void(ScopedRegistryValue&)> write;
    bool applied;
    BOOL dark;
};

TEST_F(TitleBarThemeSetting, DarkOnlyWhenAppsUseLightThemeIsZero) {
    const SettingCase cases[] = {
        {"0", [](ScopedRegistryValue& value) { value.SetDword(0); }, true, TRUE},
        {"1", [](ScopedRegistryValue& value) { value.SetDword(1); }, true, FALSE},
        {"2", [](ScopedRegistryValue& value) { value.SetDword(2); }, true, FALSE},
        {"missing", [](ScopedRegistryValue& value) { value.Remove(); }, false, FALSE},
        {"text \"0\"", [](ScopedRegistryValue& value) { value.SetString(L"0"); }, false, FALSE},
    };
    // An invented handle is enough, because the recording attribute stands where the system call
    // would be; it only has to come back unchanged.
    HWND window = reinterpret_cast<HWND>(0x1234);
    for (const SettingCase& each : cases) {
        // Calls pile up over the loop, so without clearing them the size check would count earlier
        // cases.
        attribute.calls.clear();
        each.write(appsUseLightTheme);

        theme.Apply(window);

        if (!each.applied) {
            EXPECT_TRUE(attribute.calls.empty()) << "setting " << each.setting;
            continue;
        }
        ASSERT_EQ(attribute.calls.size(), 1u) << "setting " << each.setting;
        EXPECT_EQ(attribute.calls[0].window, window);
        EXPECT_EQ(attribute.calls[0].dark, each.dark) << "setting " << each.setting;
    }
}

TEST_F(TitleBarThemeSetting, WindowFollowsTheSettingAtCreationAndOnEveryColorizationChange) {
    appsUseLightTheme.SetDword(0);
    RecordingWindow window(theme);
    ASSERT_TRUE(window.Open(L"theme", {10, 10}, {640, 480}));
    HWND handle = window.WindowHandle();
    ASSERT_EQ(attribute.calls.size(), 1u);
    EXPECT_EQ(attribute.calls[0].window, handle);
    EXPECT_EQ(attribute.calls[0].dark, TRUE);

    // The user switches to light; no restart.
    appsUseLightTheme.SetDword(1);
    // SendMessageW returns after the window has handled the message, so the new call can be
    // checked without pumping.
    EXPECT_EQ(SendMessageW(handle, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0), 0);
    ASSERT_EQ(attribute.calls.size(), 2u);
    EXPECT_EQ(attribute.calls[1].window, handle);
    EXPECT_EQ(attribute.calls[1].dark, FALSE);

    appsUseLightTheme.Remove();
    SendMessageW(handle, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    // The count stays at 2: a missing setting leaves the last choice, light, in place.
    EXPECT_EQ(attribute.calls.size(), 2u) << "without the setting the title bar stays as it is";
}

}  // namespace
