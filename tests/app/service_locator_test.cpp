/*
 * Checks what service_locator::init() registers: which types can be looked up, which are ready,
 * and whether the root state holders, the routes and the forms engine get what they need. The
 * locator, the platform and the messenger are shared by the whole process, so the fixture sets
 * them before each test and clears them afterwards. Platform and messenger have to be in place
 * before init(), since some services are made or begun during registration. Asynchronous work is
 * awaited with finish() or by running the event loop until a keyring call shows up.
 */
#include "service_locator.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/analytics/i_analytics_service.h"
#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/error/platform_exception.h"
#include "core/platform/platform.h"
#include "core/platform/platform_channel.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/routes/route_table.h"
#include "core/services/device/geolocation_service.h"
#include "core/services/device/permission_service.h"
#include "core/services/encryption/i_encryption_service.h"
#include "core/utils/dot_env.h"
#include "core/utils/secure_storage.h"
#include "core/utils/service_locator.h"
#include "message_router.h"
#include "quillmere/src/core/i_device_folders.h"
#include "quillmere/src/core/i_keep_screen_awake.h"
#include "quillmere/src/global/engine_services.h"
#include "root_state_holders.h"
#include "service_locator_functions.h"
#include "support/fake_keyring_plugin.h"
#include "support/fake_platform.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using testing::FakeKeyringPlugin;
using testing::FakePlatform;
using testing::finish;

// A platform that names its operating system, to tell two platforms apart in a log line.
class NamedPlatform final : public FakePlatform {
public:
    explicit NamedPlatform(QString name) : name_(std::move(name)) {}
    QString operatingSystemName() const override { return name_; }

private:
    QString name_;
};

// Global because a Qt message handler is a plain function and cannot carry state; the test clears
// it before use.
QStringList analyticsLines;

// While installed, this swallows the messages of other categories instead of passing them on to
// the previous handler.
void keepAnalyticsMessage(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (context.category == QLatin1String("tarnwell.analytics")) {
        analyticsLines << message;
    }
}

class CoreRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears whatever an earlier test in the same process may have registered, since
        // registering a type twice throws.
        sl().reset();
        SecureStorage::setInstance(nullptr);
        DotEnv::instance().loadFromText({});
        Platform::setCurrent(platform_);
        PlatformChannel::setMessenger(router_.messenger());
    }
    void TearDown() override {
        // Services go first, while the platform and messenger they may use are still set.
        sl().reset();
        SecureStorage::setInstance(nullptr);
        PlatformChannel::setMessenger(nullptr);
        Platform::setCurrent(nullptr);
    }

    // Held as a FakePlatform so that tests can set and read the fake's fields, while the name
    // "first" still comes from the override.
    std::shared_ptr<FakePlatform> platform_ = std::make_shared<NamedPlatform>("first");
    engine::MessageRouter router_;
    // Needs router_ to exist already, so it has to stay below it.
    FakeKeyringPlugin keyring_{router_.messenger()};
};

TEST_F(CoreRegistrationTest, InitRegistersEveryFeatureWithoutWaiting) {
    std::vector<std::string> called;
    // No api_base_url: the REST client reads it at its first lookup, not here.
    service_locator::init([&called](const char* name) { called.emplace_back(name); });

    // The two checks work together: the count matches the table, and the set drops repeats. Names
    // a, b, a would be 3 calls but a set of 2, and so fail.
    EXPECT_EQ(called.size(), std::size(service_locator::kRegistrationFunctions));
    EXPECT_EQ(std::set<std::string>(called.begin(), called.end()).size(), called.size())
        << "each registration function runs once";
    EXPECT_TRUE(sl().isRegistered<IAnalyticsService>());
    EXPECT_TRUE(sl().isRegistered<RestApi<Entity>>());
    EXPECT_TRUE(sl().isRegistered<IEncryptionService>());
    // The encryption service's creation has begun but is not waited for.
    EXPECT_FALSE(sl().isReady<IEncryptionService>());
    // Compared with an empty list rather than tested with empty(), so that a failure prints the
    // calls.
    EXPECT_EQ(keyring_.callLog(), std::vector<std::string>{});
    // No lookup happens in between, so a call that turns up once events are processed comes from
    // the creation that init() began.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !keyring_.callLog().empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
}

TEST_F(CoreRegistrationTest, AfterRegistrationEveryRootHolderResolvesAndEveryRouteBuilds) {
    // The fixture empties the environment, and the REST client reads its address when it is first
    // looked up, which building holders and screens may cause.
    DotEnv::instance().loadFromText(QStringLiteral("api_base_url=http://127.0.0.1:1/api/\n"));
    service_locator::init();
    QWidget root;
    auto* blocs = new TopLevelBlocs(&root);
    provideRootStateHolders(*blocs);
    // Comparing with an empty list makes a failure name the holders that could not be resolved.
    EXPECT_EQ(blocs->unresolvable(), std::vector<std::string>{});
    // The test builds' mock switch is one for every view and off at every start.
    const auto mockCrash = blocs->get<MockCrashSyncNotifier>();
    EXPECT_EQ(mockCrash, sl().get<MockCrashSyncNotifier>());
    EXPECT_FALSE(mockCrash->mockPropertyDataDownloadError());

    // Two routes fail by design: the crash route, and the job location map without its job.
    const std::set<QString> failing = {AppRoutes::kAppCrash,
                                       AppRoutes::kJobLocationDetailsMapScreen};
    for (const Route& route : RouteTable::routes()) {
        SCOPED_TRACE(route.name.toStdString());
        if (failing.contains(route.name)) {
            // The delete matters only if build() unexpectedly returns: the screen is then freed
            // while the missing exception is reported.
            EXPECT_ANY_THROW(delete route.build({}, blocs));
            continue;
        }
        // Declared outside the macro so that the result can be checked afterwards. If build()
        // throws, it stays null and both expectations fail, but the loop goes on to the next
        // route.
        std::unique_ptr<QWidget> screen;
        EXPECT_NO_THROW(screen.reset(route.build({}, blocs)));
        EXPECT_NE(screen, nullptr);
    }
}

TEST_F(CoreRegistrationTest, TheFormsEngineGetsTheModulesDeviceServices) {
    service_locator::init();
    using quillmere::EngineServices;
    // The cast yields null for any other implementation, so this checks which class answers and
    // not merely that something is registered. The same interface is then asked for through
    // EngineServices, the engine's own way in.
    EXPECT_NE(dynamic_cast<GeolocationService*>(sl().get<quillmere::IGeolocation>().get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<GeolocationService*>(EngineServices::get<quillmere::IGeolocation>().get()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<PermissionService*>(EngineServices::get<quillmere::IPermissions>().get()),
        nullptr);
    // Set after init(), so the folder must not have been fixed during registration.
    platform_->downloads = QStringLiteral("/home/field/Downloads");
    EXPECT_EQ(EngineServices::get<quillmere::IDeviceFolders>()->downloadsFolder(),
              platform_->downloads);
    EXPECT_EQ(sl().get<quillmere::IDeviceFolders>()->temporaryFolder(), platform_->temporary);
    // The outcome repeats the state asked for: true for on, false for off. One call goes through
    // the engine and the other through the locator, and the platform's list shows that both
    // arrived, in that order.
    EXPECT_TRUE(
        finish(EngineServices::get<quillmere::IKeepScreenAwake>()->setKeepScreenAwake(true)));
    EXPECT_FALSE(finish(sl().get<quillmere::IKeepScreenAwake>()->setKeepScreenAwake(false)));
    EXPECT_EQ(platform_->keepAwakeCalls, (std::vector<bool>{true, false}));
}

// init() cannot simply be repeated; the locator has to be reset in between.
TEST_F(CoreRegistrationTest, SecondInitFailsOnTheFirstTypeRegisteredAgain) {
    service_locator::init();
    EXPECT_THROW(service_locator::init(), std::logic_error);
}

TEST_F(CoreRegistrationTest, AnalyticsServiceIsMadeDuringRegistration) {
    service_locator::init();
    // Had it been made at this lookup, it would read the platform put in place afterwards.
    auto later = std::make_shared<NamedPlatform>("later");
    Platform::setCurrent(later);
    analyticsLines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("tarnwell.analytics.info=true"));
    // Installed around the one event only. The previous handler is put back before the assertions,
    // since a failing ASSERT leaves the function at once.
    const QtMessageHandler previous = qInstallMessageHandler(&keepAnalyticsMessage);
    finish(sl().get<IAnalyticsService>()->logEvent(QStringLiteral("probe")));
    qInstallMessageHandler(previous);

    ASSERT_EQ(analyticsLines.size(), 1);
    // "first" is the name of the platform that was current during init(); a service made at the
    // lookup would have logged "later".
    EXPECT_TRUE(analyticsLines[0].contains(QStringLiteral("device_os: first 10.0")))
        << analyticsLines[0].toStdString();
    EXPECT_EQ(sl().get<IAnalyticsService>(), sl().get<IAnalyticsService>());
}

TEST_F(CoreRegistrationTest, EncryptionServiceIsLookedUpOnceReadyWithItsSecrets) {
    service_locator::init();
    // Being registered is not enough: until its creation has finished, a lookup throws instead of
    // waiting.
    EXPECT_THROW(sl().get<IEncryptionService>(), std::logic_error);
    finish(sl().waitUntilReady<IEncryptionService>());

    // A reference to the fake's own state, so the last check compares the service's answer with
    // what the keyring holds.
    const auto& entries = keyring_.state().entries;
    ASSERT_EQ(entries.count(IEncryptionService::kEncryptionKey), 1u);
    ASSERT_EQ(entries.count(IEncryptionService::kEncryptionIv), 1u);
    const std::shared_ptr<IEncryptionService> service = sl().get<IEncryptionService>();
    EXPECT_EQ(service, sl().get<IEncryptionService>());
    const QString key = QString::fromLatin1(IEncryptionService::kEncryptionKey);
    EXPECT_EQ(finish(service->readOrCreateValue(key, 32)).toStdString(),
              entries.at(IEncryptionService::kEncryptionKey));
}

TEST_F(CoreRegistrationTest, EncryptionServiceWhoseSecretsCannotBeReadIsNeverReady) {
    // Has to be set before init(), because that is where the creation begins.
    keyring_.state().failWith = "locked";
    service_locator::init();
    // Waiting passes on the cause of the failure, whereas get() below throws the same logic_error
    // as for a service that is still being made.
    EXPECT_THROW(finish(sl().waitUntilReady<IEncryptionService>()), PlatformException);
    EXPECT_FALSE(sl().isReady<IEncryptionService>());
    EXPECT_THROW(sl().get<IEncryptionService>(), std::logic_error);
    // Nothing was written: the failing read ended the creation.
    EXPECT_EQ(keyring_.callLog(), std::vector<std::string>{"read ENCRYPTION_KEY"});
}

}  // namespace
}  // namespace tarnwell
