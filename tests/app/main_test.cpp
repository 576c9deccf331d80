/*
 * Runs the module through its entry points, startModule and shutDownModule, with the test in the
 * place of the host. The fixture fills a TwModuleContext with a fake platform's surroundings, a
 * message router and two callbacks that write into a HostRecord. start() returns before start-up
 * has finished, so the tests run the event loop until a root view or an exit code has been
 * recorded. Platform, preferences, environment and the other singletons outlive a test, so
 * TearDown shuts the module down and then clears them.
 */
#include "main.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "core/platform/platform.h"
#include "core/platform/platform_channel.h"
#include "core/services/encryption/i_encryption_service.h"
#include "core/utils/channel_crash_reporter.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/dot_env.h"
#include "core/utils/persisted_state_store.h"
#include "core/utils/secure_storage.h"
#include "core/utils/service_locator.h"
#include "core/utils/shared_preferences.h"
#include "message_router.h"
#include "settings/app_settings_helper.h"
#include "start_up.h"
#include "support/fake_keyring_plugin.h"
#include "support/fake_platform.h"
#include "tarnwell_channel/method_channel.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using channel::MethodCall;
using channel::MethodChannel;
using channel::MethodResult;
using testing::FakeKeyringPlugin;
using testing::FakePlatform;
using ::testing::HasSubstr;

// What the engine's host hears from the module.
struct HostRecord {
    // The host takes ownership of each widget handed over, so the views are deleted with the
    // record.
    std::vector<std::unique_ptr<QWidget>> rootViews;
    std::vector<int> exitCodes;
};

// Matches the plain function pointer in the context, which cannot capture anything; the record
// therefore comes back through the host pointer. The widget must have been passed as a QWidget
// pointer for the cast from void to hold.
void setRootView(void* host, void* widget) {
    static_cast<HostRecord*>(host)->rootViews.emplace_back(static_cast<QWidget*>(widget));
}

// Only notes the code and returns, so the test process goes on and can check it.
void requestExit(void* host, int exitCode) {
    static_cast<HostRecord*>(host)->exitCodes.push_back(exitCode);
}

class ModuleEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(roaming_.isValid());
        ASSERT_TRUE(assets_.isValid());
        platform_->roamingFolder = roaming_.path();
        platform_->setVersionString("ProductName", "Tarnwell");
        platform_->setVersionString("ProductVersion", "1.0.46+46");
        platform_->device = WindowsDeviceRecord{"Windows 11 Pro", "23H2"};
        Platform::setCurrent(platform_);
        // Answers each call with its own arguments. The channel object is a temporary, but the
        // handler stays registered with the messenger.
        MethodChannel(router_.messenger(), "tarnwell/firebase_core")
            .setMethodCallHandler([](const MethodCall& call, MethodResult result) {
                result.success(call.arguments);
            });
        // Records the calls and sends no answer.
        MethodChannel(router_.messenger(), ChannelCrashReporter::kChannel)
            .setMethodCallHandler(
                [this](const MethodCall& call, MethodResult) { crashReports_.push_back(call); });
    }

    // The module is shut down first, while the services it uses are still in place. A test may
    // already have called shutDownModule itself, so a second call has to be harmless.
    void TearDown() override {
        shutDownModule();
        SecureStorage::setInstance(nullptr);
        SharedPreferences::instance().unload();
        DotEnv::instance().loadFromText({});
        PersistedStateStore::install(nullptr);
        AppSettingsHelper::reset();
        Platform::setCurrent(nullptr);
    }

    // The file is closed by its destructor, so the content is on disk before start() is called. An
    // ASSERT that fails here leaves only this helper, not the test.
    void writeEnvironment(const QByteArray& content) {
        QFile file(QDir(assets_.path()).filePath(DotEnv::kFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The context holds bare pointers to the arguments and the folder's bytes, and start-up goes
    // on after this returns. Both are therefore kept in members; locals would leave the module
    // with dangling pointers.
    int start(std::vector<const char*> arguments = {}) {
        arguments_ = std::move(arguments);
        assetFolder_ = assets_.path().toUtf8();
        // The cast is needed because braces do not allow narrowing from size_t to int. Without
        // arguments the count is 0.
        context_ = TwModuleContext{int(arguments_.size()),
                                   arguments_.data(),
                                   assetFolder_.constData(),
                                   router_.messenger(),
                                   &host_,
                                   &setRootView,
                                   &requestExit};
        return startModule(context_);
    }

    QTemporaryDir roaming_;
    QTemporaryDir assets_;
    std::shared_ptr<FakePlatform> platform_ = std::make_shared<FakePlatform>();
    engine::MessageRouter router_;
    // Must be declared after router_, because members are initialised in order and this one takes
    // the router's messenger.
    FakeKeyringPlugin keyring_{router_.messenger()};
    std::vector<MethodCall> crashReports_;
    HostRecord host_;
    QByteArray assetFolder_;
    std::vector<const char*> arguments_;
    TwModuleContext context_{};
};

TEST_F(ModuleEntryTest, StartsInTheBackgroundAndHandsOverTheRootView) {
    writeEnvironment("api_base_url=http://127.0.0.1:9/api/\nbuild_id=b-17\n");
    // Command-line arguments are the host's; the module does not read them.
    EXPECT_EQ(start({"--env=broken", "build_id=other"}), 0);
    EXPECT_TRUE(host_.rootViews.empty()) << "start-up waits for its plug-ins";

    ASSERT_TRUE(QTest::qWaitFor([&] { return !host_.rootViews.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(host_.rootViews.size(), 1u);
    EXPECT_TRUE(host_.exitCodes.empty());
    // The arguments offered build_id=other, so b-17 can only have come from the file.
    EXPECT_EQ(DotEnv::instance().value(DotEnv::kBuildId), QStringLiteral("b-17"));
    EXPECT_EQ(PlatformChannel::messenger(), router_.messenger());
}

TEST_F(ModuleEntryTest, MissingEnvironmentFileEndsTheModuleWithoutARootView) {
    ::testing::internal::CaptureStderr();
    // Returns 0 even without the file: the failure comes later, through requestExit.
    EXPECT_EQ(start(), 0);
    // The result is kept and asserted further down, because a failing ASSERT here would leave the
    // test with stderr still captured.
    const bool asked = QTest::qWaitFor([&] { return !host_.exitCodes.empty(); },
                                       tarnwell::testing::remainingTestWaitMs());
    const std::string errors = ::testing::internal::GetCapturedStderr();

    ASSERT_TRUE(asked);
    EXPECT_EQ(host_.exitCodes, std::vector<int>{StartUp::kFailedExitCode});
    EXPECT_THAT(errors, HasSubstr("the environment file step failed"));
    EXPECT_TRUE(host_.rootViews.empty());
}

TEST_F(ModuleEntryTest, ShutDownForgetsTheModulesServicesAndChannels) {
    writeEnvironment("build_id=b-17\n");
    start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host_.rootViews.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // The module's crash reporter sends on its channel.
    CrashReporter::instance().log(QStringLiteral("started"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !crashReports_.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(crashReports_[0].method, "log");

    shutDownModule();
    // Start-up had set this to the router's messenger, and the router is still alive here, so the
    // null comes from the shut-down alone.
    EXPECT_EQ(PlatformChannel::messenger(), nullptr);
    EXPECT_FALSE(sl().isRegistered<IEncryptionService>());
    // Reports after shut-down are dropped, not sent on a messenger that is going away.
    EXPECT_EQ(dynamic_cast<ChannelCrashReporter*>(&CrashReporter::instance()), nullptr);
}

}  // namespace
}  // namespace tarnwell
