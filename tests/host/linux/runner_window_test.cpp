/*
 * Opens the runner's window with a real module and follows it from hidden to shown to closed, and
 * once with a module path that cannot be loaded. open() only starts the engine; the window shows
 * itself later, when the first frame comes through the event loop, so the tests must run that loop
 * before they expect a visible window.
 */
#include "runner_window.h"

#include <gtest/gtest.h>

#include <QLibrary>
#include <QTest>

#include "test_deadline.h"
#include "test_module.h"

namespace {

TestModuleState& moduleState() {
    static QLibrary library(QStringLiteral(TEST_MODULE_PATH));
    return *reinterpret_cast<TestModuleStateFunction>(
        library.resolve(TEST_MODULE_STATE_FUNCTION))();
}

EngineProjectSettings settingsFor(const QString& module) {
    return EngineProjectSettings(L"assets", L"icudtl.dat", module.toStdWString(), {"first"});
}

}  // namespace

TEST(RunnerWindow, StaysHiddenUntilTheFirstFrameThenShowsNormal) {
    RunnerWindow window(settingsFor(QStringLiteral(TEST_MODULE_PATH)));
    ASSERT_TRUE(window.open("Tarnwell", QPoint(10, 10), QSize(1280, 720)));
    // No events are processed between open() and this check, so the first frame has had no chance
    // to show the window.
    EXPECT_FALSE(window.isVisible()) << "no frame has been drawn yet";

    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
    EXPECT_EQ(window.windowTitle(), "Tarnwell");
    EXPECT_EQ(window.pos(), QPoint(10, 10));
    EXPECT_EQ(window.size(), QSize(1280, 720));
    EXPECT_EQ(moduleState().arguments, std::vector<std::string>{"first"});
    EXPECT_NE(window.findChild<QWidget*>("testModuleRoot"), nullptr);
}

TEST(RunnerWindow, ClosingShutsTheEngineDown) {
    RunnerWindow window(settingsFor(QStringLiteral(TEST_MODULE_PATH)));
    ASSERT_TRUE(window.open("Tarnwell", QPoint(10, 10), QSize(800, 600)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // Counted only after the window is visible, so the engine is surely running. After close() the
    // checks follow at once, so the controller must be gone and the module shut down before
    // close() returns.
    const int shutdownsBefore = moduleState().shutdownCount;

    window.close();
    EXPECT_EQ(window.viewController(), nullptr);
    EXPECT_EQ(moduleState().shutdownCount, shutdownsBefore + 1);
}

TEST(RunnerWindow, FailsAndStaysHiddenWhenTheEngineCannotStart) {
    RunnerWindow window(settingsFor(QStringLiteral("/nonexistent/app.so")));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(window.open("Tarnwell", QPoint(10, 10), QSize(800, 600)));
    // Ends the capture and drops the text: the failure's messages are expected here and would only
    // clutter the test output.
    testing::internal::GetCapturedStderr();
    // Time for a wrongly shown window to show; a slow machine only hides it, never fails by it.
    QTest::qWait(50);
    EXPECT_FALSE(window.isVisible());
}
