/*
 * Runs the engine's C interface from creation to shutdown and checks what the module, the view and
 * the plug-in messenger see. TestSettings owns the strings the C settings point to, create() turns
 * them into a Controller, and moduleState() looks into the loaded module from outside the engine.
 * The module's counters carry over from test to test, so a count is taken first and compared with
 * itself plus one. Frames and replies are awaited through the Qt event loop.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTest>
#include <QWidget>
#include <optional>
#include <string>

#include "tarnwell_channel/method_channel.h"
#include "tarnwell_engine/engine.h"
#include "test_deadline.h"
#include "test_module.h"

using tarnwell::channel::MethodChannel;
using tarnwell::channel::MethodResponse;

namespace {

// The C struct holds raw pointers into this object's strings and vector, so the object must stay
// alive and unchanged while the result of get() is in use.
class TestSettings {
public:
    explicit TestSettings(std::wstring moduleFile, std::string entryPoint = {})
        : module_(std::move(moduleFile)), entryPoint_(std::move(entryPoint)) {}

    const TwProjectSettings* get() {
        // Rebuilt on each call, since a change to arguments_ can move its buffer and alter its
        // count. With the three arguments of the first test the count is 3.
        settings_ = {};
        settings_.asset_folder = L"test-assets";
        settings_.icu_data_file = L"test-assets/icudtl.dat";
        settings_.module_file = module_.c_str();
        settings_.entry_point = entryPoint_.c_str();
        settings_.argument_count = static_cast<int>(arguments_.size());
        settings_.arguments = arguments_.data();
        return &settings_;
    }

    std::vector<const char*> arguments_;

private:
    std::wstring module_;
    std::string entryPoint_;
    TwProjectSettings settings_{};
};

// The static library object resolves the function from the same file the engine loads as its
// module, so the tests and the engine look at one copy of the state.
TestModuleState& moduleState() {
    static QLibrary library(QStringLiteral(TEST_MODULE_PATH));
    auto function =
        reinterpret_cast<TestModuleStateFunction>(library.resolve(TEST_MODULE_STATE_FUNCTION));
    return *function();
}

std::wstring testModule() {
    return QStringLiteral(TEST_MODULE_PATH).toStdWString();
}

struct ControllerDeleter {
    void operator()(TwViewController* controller) const { TwViewControllerDestroy(controller); }
};
using Controller = std::unique_ptr<TwViewController, ControllerDeleter>;

Controller create(TestSettings& settings) {
    return Controller(TwViewControllerCreate(640, 480, settings.get()));
}

}  // namespace

TEST(ViewController, StartsTheModuleWithItsArgumentsAndAssetFolder) {
    TestSettings settings(testModule());
    settings.arguments_ = {"one", "two three", ""};
    const int startsBefore = moduleState().startCount;
    Controller controller = create(settings);

    ASSERT_NE(TwViewControllerGetEngine(controller.get()), nullptr);
    ASSERT_NE(TwViewControllerGetView(controller.get()), nullptr);
    EXPECT_EQ(moduleState().startCount, startsBefore + 1);
    EXPECT_EQ(moduleState().arguments, (std::vector<std::string>{"one", "two three", ""}));
    // The settings give a relative folder; the module must see it resolved against the program's
    // folder, whatever the working directory is.
    EXPECT_EQ(QString::fromStdString(moduleState().assetFolder),
              QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("test-assets"));

    auto* view =
        static_cast<QWidget*>(TwViewGetNativeWindow(TwViewControllerGetView(controller.get())));
    EXPECT_EQ(view->size(), QSize(640, 480));
    EXPECT_NE(view->findChild<QWidget*>("testModuleRoot"), nullptr);
}

TEST(ViewController, NextFrameCallbackRunsOnceWhileTheViewIsHidden) {
    TestSettings settings(testModule());
    Controller controller = create(settings);
    TwEngine* engine = TwViewControllerGetEngine(controller.get());
    ASSERT_NE(engine, nullptr);

    int frames = 0;
    TwEngineSetNextFrameCallback(
        engine, [](void* count) { ++*static_cast<int*>(count); }, &frames);
    TwViewControllerForceRedraw(controller.get());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return frames == 1; }, tarnwell::testing::remainingTestWaitMs()));

    // No callback is set again before this second request, so a frame it draws must leave the
    // count at 1.
    TwViewControllerForceRedraw(controller.get());
    // Time for a wrong second call to come, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    EXPECT_EQ(frames, 1) << "the callback is for the next frame only";
}

TEST(ViewController, ShutdownLetsTheModuleReleaseItsState) {
    TestSettings settings(testModule());
    Controller controller = create(settings);
    const int shutdownsBefore = moduleState().shutdownCount;
    // Destruction has to finish the module's shutdown before it returns, as the count is read at
    // once with no event loop in between.
    controller.reset();
    EXPECT_EQ(moduleState().shutdownCount, shutdownsBefore + 1);
}

TEST(ViewController, ModuleTalksToPluginsOverTheEngineMessenger) {
    TestSettings settings(testModule());
    Controller controller = create(settings);
    TwEngine* engine = TwViewControllerGetEngine(controller.get());
    ASSERT_EQ(moduleState().messenger, TwEngineGetMessenger(engine));

    TwPluginRegistrar* registrar = TwEngineGetPluginRegistrar(engine, "echo_plugin");
    EXPECT_STREQ(registrar->plugin_name, "echo_plugin");
    EXPECT_EQ(TwEngineGetPluginRegistrar(engine, "echo_plugin"), registrar);
    // This channel object is gone at the end of the statement, so the handler must live on behind
    // the messenger for the call below to be answered.
    MethodChannel(registrar->messenger, "test/echo")
        .setMethodCallHandler(
            [](const auto& call, auto result) { result.success(call.arguments); });

    std::optional<MethodResponse> response;
    MethodChannel(moduleState().messenger, "test/echo")
        .invokeMethod("echo", "hello", [&](MethodResponse answer) { response = answer; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return response.has_value(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(*response, MethodResponse::success("hello"));
}

TEST(ViewController, FailedStartLeavesEngineAndViewAbsent) {
    const struct {
        const char* name;
        std::wstring module;
        std::string entryPoint;
        const char* message;
    } cases[] = {
        {"missing module", L"/nonexistent/app.so", "", "does not exist"},
        {"not a library", QStringLiteral(TEST_NOT_A_LIBRARY).toStdWString(), "",
         "cannot load the application module"},
        {"missing entry point", testModule(), "no_such_entry", "has no entry point no_such_entry"},
        {"entry point fails", testModule(), TEST_MODULE_FAILING_ENTRY_POINT, "failed with code 3"},
    };
    for (const auto& testCase : cases) {
        TestSettings settings(testCase.module, testCase.entryPoint);
        // Capture has to begin before the controller is created, as the errors come out during
        // creation, and must end in the same round, since gtest allows one stderr capture at a
        // time.
        testing::internal::CaptureStderr();
        Controller controller = create(settings);
        const std::string errors = testing::internal::GetCapturedStderr();
        // A failed start still yields a controller, only one without engine and view, so callers
        // must check those and not just the controller pointer.
        ASSERT_NE(controller, nullptr) << testCase.name;
        EXPECT_EQ(TwViewControllerGetEngine(controller.get()), nullptr) << testCase.name;
        EXPECT_EQ(TwViewControllerGetView(controller.get()), nullptr) << testCase.name;
        EXPECT_NE(errors.find(testCase.message), std::string::npos)
            << testCase.name << ": " << errors;
    }
}
