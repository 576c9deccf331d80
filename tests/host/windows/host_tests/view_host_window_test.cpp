#include "view_host_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "message_loop.h"
#include "message_pump.h"
#include "plugin_names.h"
#include "scoped_environment_variable.h"
#include "test_log_file.h"
#include "window_geometry.h"

namespace {

// Differs from the usual 0, so a reply with this value can be told from ordinary handling.
constexpr LRESULT kClaimResult = 0x7E57;

// Finds the view as the window's topmost child and gives null when nothing is attached.
HWND ViewOf(const Win32Window& window) {
    return GetWindow(window.WindowHandle(), GW_CHILD);
}

// Collects both kinds of line in one pass, because two separate prefix searches would lose how
// requests and registrations alternate.
std::vector<std::string> RegistrationLines(const TestLogFile& log) {
    std::vector<std::string> lines;
    for (const std::string& line : log.Lines()) {
        if (line.starts_with("registrar requested") || line.starts_with("plugin registered")) {
            lines.push_back(line);
        }
    }
    return lines;
}

class ViewHostWindowTest : public testing::Test {
protected:
    // Closing a window may leave a quit message in this thread's queue, which would end the loops
    // of the next test early.
    void TearDown() override {
        MSG message;
        PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }

    // Pumping is skipped when Open fails. Afterwards the first frame's callback has run and the
    // window is shown, the state that the resize and message tests start from.
    bool OpenAndAwaitFirstFrame(ViewHostWindow& window) {
        return window.Open(L"Tarnwell", kOrigin, kSize)
               && PumpUntil([this] { return log.Contains("first-frame callback done"); });
    }

    // As a fixture member the log outlives the windows local to a test, so lines written while
    // they are destroyed still have their file.
    TestLogFile log;
    const EngineProjectSettings settings = EngineProjectSettings::ForDataFolder({"--from-test"});
};

TEST_F(ViewHostWindowTest, RegistersEveryPluginOnceInTableOrderBeforeAttachingTheView) {
    ViewHostWindow window(settings);
    ASSERT_TRUE(window.Open(L"Tarnwell", kOrigin, kSize));

    std::vector<std::string> expected;
    for (const char* name : kPluginNamesInOrder) {
        // Each plugin asks for its registrar and registers before the next one begins, all while
        // no view is attached.
        expected.push_back(std::string("registrar requested name=") + name + " view_attached=0");
        expected.push_back(std::string("plugin registered ") + name + " registrar=" + name);
    }
    // Comparing the whole list catches a plugin that is missing, doubled or out of place.
    EXPECT_EQ(RegistrationLines(log), expected);
    const int callbackSet = log.IndexOf("next-frame callback set view_attached=1");
    ASSERT_GE(callbackSet, 0) << "the view is the window's content when the callback is set";
    EXPECT_LT(log.IndexOf("plugin registered volume"), callbackSet);

    // A client area starts at 0,0, so right and bottom are its width and height.
    const RECT client = window.ClientArea();
    EXPECT_TRUE(log.Contains("engine created width=" + std::to_string(client.right)
                             + " height=" + std::to_string(client.bottom)));
    HWND view = ViewOf(window);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(SameRect(ChildRect(view), client));
    EXPECT_EQ(GetFocus(), view);
}

TEST_F(ViewHostWindowTest, StaysHiddenUntilTheFirstFrameThenShowsNormal) {
    ViewHostWindow window(settings);
    ASSERT_TRUE(window.Open(L"Tarnwell", kOrigin, kSize));
    // Checked before any message is pumped: Open alone must not show the window.
    EXPECT_FALSE(IsWindowVisible(window.WindowHandle()));

    ASSERT_TRUE(PumpUntil([this] { return log.Contains("first-frame callback done"); }));

    EXPECT_TRUE(log.Contains("frame drawn number=1 top_level_visible=0"));
    HWND handle = window.WindowHandle();
    EXPECT_TRUE(IsWindowVisible(handle));
    EXPECT_FALSE(IsIconic(handle));
    EXPECT_FALSE(IsZoomed(handle));
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement needs the structure's length filled in before the call.
    placement.length = sizeof(placement);
    GetWindowPlacement(handle, &placement);
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    // Painting follows as a message of its own after the window is shown, so it needs another
    // wait.
    EXPECT_TRUE(PumpUntil([this] { return log.Contains("view painted"); }))
        << "the shown view paints its frame";
}

TEST_F(ViewHostWindowTest, StaysHiddenWhenTheFirstFrameNeverComes) {
    ScopedEnvironmentVariable withhold(L"TARNWELL_TEST_ENGINE_WITHHOLD_FIRST_FRAME", L"1");
    ViewHostWindow window(settings);
    ASSERT_TRUE(window.Open(L"Tarnwell", kOrigin, kSize));

    ASSERT_TRUE(PumpUntil([this] { return log.Contains("first frame withheld"); }));
    // Whatever is still queued gets its chance to show the window; only then does finding it
    // hidden prove anything.
    PumpPendingMessages();

    EXPECT_FALSE(IsWindowVisible(window.WindowHandle()));
}

TEST_F(ViewHostWindowTest, ViewFillsTheClientAreaThroughResizes) {
    ViewHostWindow window(settings);
    ASSERT_TRUE(OpenAndAwaitFirstFrame(window));
    HWND view = ViewOf(window);

    // Larger and smaller sizes both occur, so a view that only grows or only shrinks with its
    // window would be caught.
    const SIZE sizes[] = {{800, 600}, {1900, 1200}, {400, 300}};
    for (const SIZE& size : sizes) {
        // The size message is handled before SetWindowPos returns, as the window belongs to this
        // thread, so no pumping is needed.
        SetWindowPos(window.WindowHandle(), nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_TRUE(SameRect(ChildRect(view), window.ClientArea()))
            << "after resizing to " << size.cx << "x" << size.cy;
    }
}

TEST_F(ViewHostWindowTest, FontChangeMakesTheEngineReloadTheSystemFonts) {
    ViewHostWindow window(settings);
    ASSERT_TRUE(OpenAndAwaitFirstFrame(window));

    SendMessageW(window.WindowHandle(), WM_FONTCHANGE, 0, 0);

    // Exactly one reload for one message.
    EXPECT_EQ(log.LinesStartingWith("system fonts reloaded").size(), 1u);
}

TEST_F(ViewHostWindowTest, MessageTheEngineClaimsGetsNoFurtherHandling) {
    {
        // 0x001D is WM_FONTCHANGE. The engine's own result must come back from the window, and the
        // reload that normally follows must not happen.
        ScopedEnvironmentVariable claim(L"TARNWELL_TEST_ENGINE_CLAIM_MESSAGE", L"0x001D");
        ViewHostWindow window(settings);
        ASSERT_TRUE(OpenAndAwaitFirstFrame(window));

        EXPECT_EQ(SendMessageW(window.WindowHandle(), WM_FONTCHANGE, 0, 0), kClaimResult);
        EXPECT_TRUE(log.Contains("message claimed id=0x001D"));
        EXPECT_FALSE(log.Contains("system fonts reloaded"));
    }
    {
        // 0x0005 is WM_SIZE. Once the engine claims it, the window's own step of fitting the view
        // is skipped.
        ScopedEnvironmentVariable claim(L"TARNWELL_TEST_ENGINE_CLAIM_MESSAGE", L"0x0005");
        ViewHostWindow window(settings);
        ASSERT_TRUE(OpenAndAwaitFirstFrame(window));
        HWND view = ViewOf(window);
        // Taken after the first frame, when the view already fills its window, so a later
        // difference can only come from the resize.
        const RECT viewBefore = ChildRect(view);

        SetWindowPos(window.WindowHandle(), nullptr, 0, 0, 700, 500,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

        EXPECT_TRUE(log.Contains("message claimed id=0x0005"));
        EXPECT_TRUE(SameRect(ChildRect(view), viewBefore)) << "the window did not fit its view";
        // Shows that the window did change size; otherwise the unchanged view would prove nothing.
        EXPECT_FALSE(SameRect(ChildRect(view), window.ClientArea()));
    }
}

TEST_F(ViewHostWindowTest, ClosingShutsTheEngineDownBeforeTheLoopEnds) {
    ViewHostWindow window(settings);
    ASSERT_TRUE(OpenAndAwaitFirstFrame(window));
    // Without this flag closing posts no quit message, and RunMessageLoop below would not return.
    window.SetQuitWhenClosed(true);
    HWND view = ViewOf(window);

    // Posted, not sent, so that the close is handled inside the loop that it has to end.
    PostMessageW(window.WindowHandle(), WM_CLOSE, 0, 0);
    RunMessageLoop();

    EXPECT_TRUE(log.Contains("engine shut down"));
    EXPECT_TRUE(log.Contains("view controller destroyed"));
    // The engine's view must not survive the window that held it.
    EXPECT_FALSE(IsWindow(view));
    EXPECT_EQ(window.WindowHandle(), nullptr);
}

TEST_F(ViewHostWindowTest, EngineOrViewFailureFailsOpenWithoutPluginsAndStaysHidden) {
    for (const wchar_t* failure : {L"engine", L"view"}) {
        // Hides the fixture's log on purpose: each failure gets a file of its own, and the checks
        // that find nothing are not disturbed by the other run.
        TestLogFile log;
        ScopedEnvironmentVariable fail(L"TARNWELL_TEST_ENGINE_FAIL", failure);
        // Held by pointer so the window can be destroyed in the middle of the test, between the
        // two checks on the controller.
        auto window = std::make_unique<ViewHostWindow>(settings);

        EXPECT_FALSE(window->Open(L"Tarnwell", kOrigin, kSize));
        PumpPendingMessages();

        HWND handle = window->WindowHandle();
        // A window that was never made or is already gone is as good as a hidden one.
        EXPECT_FALSE(handle != nullptr && IsWindowVisible(handle));
        EXPECT_TRUE(RegistrationLines(log).empty());
        EXPECT_FALSE(log.Contains("frame drawn"));
        // A failed Open keeps the controller; it is released with the window object, as the check
        // after reset shows.
        EXPECT_FALSE(log.Contains("view controller destroyed"));
        window.reset();
        EXPECT_TRUE(log.Contains("view controller destroyed"))
            << "the half-made controller goes with the window";
    }
}

}  // namespace
