/*
 * Exercises the base window through a recording subclass, which notes its hooks in order and can
 * refuse creation. Real native windows are opened, sized and closed, and messages are mostly sent
 * directly, so their effects can be checked at once. The window class is shared by all window
 * objects in the process, so each test must leave no object alive and no quit message queued.
 */
#include "win32_window.h"

#include <gtest/gtest.h>

#include <memory>

#include "message_pump.h"
#include "recording_dark_mode_attribute.h"
#include "recording_window.h"
#include "window_class_registry.h"
#include "window_geometry.h"

namespace {

// Asks Windows itself, for this module's class only. The structure's size must be set or the query
// fails.
bool ClassIsRegistered() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    return GetClassInfoExW(GetModuleHandleW(nullptr), WindowClassRegistry::kClassName, &windowClass)
           != FALSE;
}

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Made the way an engine makes its view: a child that has no parent of its own yet.
HWND CreateContentWindow() {
    // A child window cannot be created without a parent, so it starts under the message-only
    // parent until AttachContent moves it.
    return CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, HWND_MESSAGE,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

// Also removes the message it finds, so it answers true once for a posted quit, and TearDown can
// use it to clean up.
bool QuitMessagePosted() {
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

class Win32WindowTest : public testing::Test {
protected:
    void TearDown() override {
        // A quit message left behind would end the next test's loops.
        QuitMessagePosted();
    }

    RecordingDarkModeAttribute attribute;
    TitleBarTheme theme{attribute};
};

using Win32WindowClass = Win32WindowTest;
using Win32WindowOpen = Win32WindowTest;
using Win32WindowMessages = Win32WindowTest;

TEST_F(Win32WindowClass, StaysRegisteredUntilTheLastWindowObjectIsDestroyed) {
    // Holds only if no earlier test left a window object alive.
    ASSERT_FALSE(ClassIsRegistered());
    // Two objects share the class. It appears with the first Open, survives closing and the end of
    // one object, and goes with the last one.
    auto first = std::make_unique<RecordingWindow>(theme);
    auto second = std::make_unique<RecordingWindow>(theme);

    ASSERT_TRUE(first->Open(L"first", kOrigin, kSize));
    EXPECT_TRUE(ClassIsRegistered());
    first->Close();
    EXPECT_TRUE(ClassIsRegistered()) << "closing keeps the class for the living objects";
    ASSERT_TRUE(first->Open(L"first again", kOrigin, kSize));
    ASSERT_TRUE(second->Open(L"second", kOrigin, kSize));

    // Destroys an object whose window is still open; the other object's window must be unaffected.
    first.reset();
    EXPECT_TRUE(ClassIsRegistered()) << "one window object is still alive";
    EXPECT_NE(second->WindowHandle(), nullptr);

    second.reset();
    EXPECT_FALSE(ClassIsRegistered());

    // Shows that unregistering is not final: the registry can start again from nothing.
    RecordingWindow third(theme);
    ASSERT_TRUE(third.Open(L"third", kOrigin, kSize)) << "the next Open registers it again";
    EXPECT_TRUE(ClassIsRegistered());
}

TEST_F(Win32WindowClass, CarriesTheProgramIconAndArrowCursor) {
    RecordingWindow window(theme);
    ASSERT_TRUE(window.Open(L"icon", kOrigin, kSize));

    // The class value is 0 when no icon could be loaded.
    EXPECT_NE(GetClassLongPtrW(window.WindowHandle(), GCLP_HICON), 0);
    // System cursors are shared, so loading the arrow again gives the same handle and equality is
    // a fair test.
    EXPECT_EQ(GetClassLongPtrW(window.WindowHandle(), GCLP_HCURSOR),
              reinterpret_cast<LONG_PTR>(LoadCursorW(nullptr, IDC_ARROW)));
    EXPECT_EQ(GetClassLongPtrW(window.WindowHandle(), GCL_STYLE), CS_HREDRAW | CS_VREDRAW);
}

TEST_F(Win32WindowOpen, CreatesAHiddenOverlappedWindowAtTheLogicalPlacement) {
    RecordingWindow window(theme);
    ASSERT_TRUE(window.Open(L"Placement", kOrigin, kSize));
    // The rectangle expected below holds edges, not sizes: 10 + 1280 = 1290 on the right and 10 +
    // 720 = 730 at the bottom.
    HWND handle = window.WindowHandle();

    // The test prefix runs at 96 DPI, where logical and physical pixels are the same.
    EXPECT_TRUE(SameRect(WindowRect(handle), RECT{10, 10, 1290, 730}));
    EXPECT_FALSE(IsWindowVisible(handle));
    // Masking demands every bit of the overlapped style while allowing other style bits beside it.
    EXPECT_EQ(GetWindowLongW(handle, GWL_STYLE) & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
    wchar_t title[32] = {};
    GetWindowTextW(handle, title, 32);
    EXPECT_STREQ(title, L"Placement");
    // Open first clears away any earlier window, so "before destroy" is recorded even when there
    // was none.
    EXPECT_EQ(window.hooks, (std::vector<std::string>{"before destroy", "after create"}));
}

TEST_F(Win32WindowOpen, FailsWhenTheDerivedWindowCannotFinishCreation) {
    RecordingWindow window(theme);
    // Makes the subclass's hook report failure, which Open has to pass on to its caller.
    window.afterCreateResult = false;

    EXPECT_FALSE(window.Open(L"half made", kOrigin, kSize));
}

TEST_F(Win32WindowOpen, ReopeningDestroysTheEarlierNativeWindowFirst) {
    RecordingWindow window(theme);
    ASSERT_TRUE(window.Open(L"first", kOrigin, kSize));
    HWND first = window.WindowHandle();
    // Drops the hooks of the first Open, so front() below belongs to the second.
    window.hooks.clear();

    ASSERT_TRUE(window.Open(L"second", kOrigin, kSize));

    EXPECT_FALSE(IsWindow(first));
    EXPECT_NE(window.WindowHandle(), first);
    EXPECT_EQ(window.hooks.front(), "before destroy");
}

TEST_F(Win32WindowOpen, RevealShowsTheWindowNormalAndTellsWhetherItWasVisible) {
    RecordingWindow window(theme);
    ASSERT_TRUE(window.Open(L"reveal", kOrigin, kSize));

    // The result is the visibility before the call: false for the hidden window, then true when
    // called again.
    EXPECT_FALSE(window.Reveal());
    EXPECT_TRUE(IsWindowVisible(window.WindowHandle()));
    EXPECT_FALSE(IsIconic(window.WindowHandle()));
    EXPECT_FALSE(IsZoomed(window.WindowHandle()));
    EXPECT_TRUE(window.Reveal());
}

TEST_F(Win32WindowMessages, ContentFollowsTheClientAreaThroughResizes) {
    RecordingWindow window(theme);
    ASSERT_TRUE(window.Open(L"content", kOrigin, kSize));
    HWND content = CreateContentWindow();
    ASSERT_NE(content, nullptr);

    window.AttachContent(content);
    EXPECT_EQ(GetParent(content), window.WindowHandle());
    // Attaching fits the content at once, with no resize needed.
    EXPECT_TRUE(SameRect(ChildRect(content), window.ClientArea()));

    const SIZE sizes[] = {{900, 500}, {1600, 1000}, {320, 240}};
    for (const SIZE& size : sizes) {
        SetWindowPos(window.WindowHandle(), nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_TRUE(SameRect(ChildRect(content), window.ClientArea()))
            << "after resizing to " << size.cx << "x" << size.cy;
    }
}

TEST_F(Win32WindowMessages, ActivationGivesTheContentTheKeyboardFocus) {
    RecordingWindow window(theme);
    ASSERT_TRUE(window.Open(L"focus", kOrigin, kSize));
    HWND content = CreateContentWindow();
    window.AttachContent(content);
    // Showing the window can itself move the focus, so that is done and its messages are drained
    // before the focus is set up for the check.
    window.Reveal();
    PumpPendingMessages();

    // Takes the focus away from the content first; otherwise the final check could pass without
    // the activation having done anything.
    SetFocus(window.WindowHandle());
    ASSERT_NE(GetFocus(), content);
    SendMessageW(window.WindowHandle(), WM_ACTIVATE, WA_ACTIVE, 0);

    EXPECT_EQ(GetFocus(), content);
}

TEST_F(Win32WindowMessages, DpiChangeMovesTheWindowToTheSuggestedRectangle) {
    RecordingWindow window(theme);
    ASSERT_TRUE(window.Open(L"dpi", kOrigin, kSize));
    // Written as left plus width and top plus height: the rectangle ends at 1600 and 1020 and is
    // 1500 by 900.
    RECT suggested{100, 120, 100 + 1500, 120 + 900};

    // The word pair is the new DPI for both axes, and the last argument points to the rectangle,
    // which stays valid because SendMessageW returns before it leaves scope.
    const LRESULT result = SendMessageW(window.WindowHandle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                                        reinterpret_cast<LPARAM>(&suggested));

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(SameRect(WindowRect(window.WindowHandle()), suggested));
}

TEST_F(Win32WindowMessages, DestroyingEndsTheLoopOnlyWithTheQuitFlag) {
    for (const bool quitWhenClosed : {false, true}) {
        RecordingWindow window(theme);
        ASSERT_TRUE(window.Open(L"closing", kOrigin, kSize));
        window.SetQuitWhenClosed(quitWhenClosed);
        HWND handle = window.WindowHandle();
        // Open has already recorded hooks; without clearing, the exact comparison below would
        // fail.
        window.hooks.clear();

        // As the user closing it: the default processing destroys the window.
        SendMessageW(handle, WM_CLOSE, 0, 0);

        EXPECT_FALSE(IsWindow(handle));
        // The object forgets its handle when the window is destroyed from outside, so it does not
        // keep a dead one.
        EXPECT_EQ(window.WindowHandle(), nullptr);
        // One entry exactly: a close must not run the hook twice.
        EXPECT_EQ(window.hooks, std::vector<std::string>{"before destroy"});
        // Reading the quit message also removes it, so nothing carries over from one pass to the
        // next.
        EXPECT_EQ(QuitMessagePosted(), quitWhenClosed) << "quit flag " << quitWhenClosed;
    }
}

}  // namespace
