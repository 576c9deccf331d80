// The connectivity plug-in on a real engine messenger, fed through its reachability seam, and
// its stream wired into the root view's listener and the analytics' "internet_status".
#include "connectivity_plugin_channels.h"

#include <gtest/gtest.h>

#include <QTest>

#include "core/analytics/analytics_service.h"
#include "core/analytics/connectivity_status.h"
#include "core/error/platform_exception.h"
#include "core/platform/platform_channel.h"
#include "core/presentation/app/app.h"
#include "core/presentation/app/connectivity_changes.h"
#include "core/presentation/support/fake_state_sources.h"
#include "core/presentation/support/shell_fixture.h"
#include "message_router.h"
#include "network_information_reachability.h"
#include "root_state_holders.h"
#include "support/fake_platform.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using plugins::NetworkState;
using Reach = QNetworkInformation::Reachability;
using Medium = QNetworkInformation::TransportMedium;
using testing::finish;

// Network states a test sets; nothing until the first.
class FakeReachability final : public plugins::Reachability {
public:
    std::optional<NetworkState> state() const override { return current; }
    void set(NetworkState state) {
        // The state is stored before the signal goes out, so a receiver that asks state() in
        // response gets the new one.
        current = state;
        emit stateChanged();
    }

    // Open to the tests, so that a starting state can be put in place without sending a signal.
    std::optional<NetworkState> current;
};

Json check() {
    // Asks through the channel by name, as the app would, so the answer passes through the
    // messenger and the plug-in's handler. An error from the plug-in arrives as a
    // PlatformException.
    return finish(PlatformChannel("tarnwell/connectivity").invoke("check"));
}

class ConnectivityPluginTest : public testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The latest status is process-wide, so one left by an earlier test could be taken for a
        // result of this one.
        ConnectivityStatus::set(std::nullopt);
        PlatformChannel::setMessenger(router_.messenger());
    }
    void TearDown() override {
        // Listening stops while the app and the messenger still exist. The status is cleared only
        // after the app is gone, and the base class, set up first, is taken down last.
        ConnectivityChanges::instance().stopListening();
        app_.reset();
        ConnectivityStatus::set(std::nullopt);
        PlatformChannel::setMessenger(nullptr);
        ShellTest::TearDown();
    }

    void startApp() {
        // The state sources are registered before the App is made, so whatever it looks up while
        // being built finds the fakes.
        sl().registerLazySingleton<IAuthenticationStateSource>(
            [] { return std::make_shared<testing::FakeAuthenticationStateSource>(); });
        sl().registerFactory<IRegistrationStateSource>(
            [] { return std::make_shared<testing::FakeRegistrationStateSource>(); });
        app_ = std::make_unique<App>(&provideRootStateHolders);
    }

    engine::MessageRouter router_;
    std::unique_ptr<App> app_;
};

TEST_F(ConnectivityPluginTest, CheckAnswersTheResultOfTheNetworkState) {
    // Shared, so the test can go on changing the state after handing it to the plug-in.
    auto reachability = std::make_shared<FakeReachability>();
    plugins::registerConnectivityChannels(router_.messenger(), reachability);
    struct Case {
        NetworkState state;
        const char* result;
    };
    // The medium decides the result unless the state is Disconnected, which gives "none" even with
    // WiFi. Site and Local count as connected, and an unknown medium gives "other", even when the
    // reachability is unknown too.
    const Case cases[] = {
        {{Reach::Online, Medium::WiFi}, "wifi"},
        {{Reach::Online, Medium::Ethernet}, "ethernet"},
        {{Reach::Site, Medium::Cellular}, "mobile"},
        {{Reach::Local, Medium::Bluetooth}, "bluetooth"},
        {{Reach::Online, Medium::Unknown}, "other"},
        {{Reach::Unknown, Medium::Unknown}, "other"},
        {{Reach::Disconnected, Medium::WiFi}, "none"},
    };
    for (const Case& test : cases) {
        reachability->set(test.state);
        EXPECT_EQ(check(), Json::array({test.result})) << test.result;
    }
}

TEST_F(ConnectivityPluginTest, ChangesReachTheRootViewAndTheAnalyticsEventsLoggedAfterwards) {
    auto reachability = std::make_shared<FakeReachability>();
    // Set without a signal and before anyone listens, so the first "wifi" must come from the state
    // found at the start of listening.
    reachability->current = NetworkState{Reach::Online, Medium::WiFi};
    plugins::registerConnectivityChannels(router_.messenger(), reachability);
    startApp();
    std::vector<QList<ConnectivityResult>> changes;
    // Connected before listening starts, so that the first result cannot be missed.
    QObject::connect(
        &ConnectivityChanges::instance(), &ConnectivityChanges::changed, app_.get(),
        [&changes](const QList<ConnectivityResult>& results) { changes.push_back(results); });
    ConnectivityChanges::instance().listenToPlatform();

    testing::FakePlatform platform;
    AnalyticsService analytics(platform);
    struct Step {
        std::optional<NetworkState> change;  // none: the state at the start
        ConnectivityResult result;
        const char* internetStatus;
    };
    // The result none is logged as "offline", not under its own name. The last step returns to
    // wifi, showing that the status recovers after a lost connection.
    const Step steps[] = {
        {std::nullopt, ConnectivityResult::wifi, "wifi"},
        {NetworkState{Reach::Online, Medium::Ethernet}, ConnectivityResult::ethernet, "ethernet"},
        {NetworkState{Reach::Disconnected, Medium::Unknown}, ConnectivityResult::none, "offline"},
        {NetworkState{Reach::Online, Medium::WiFi}, ConnectivityResult::wifi, "wifi"},
    };
    for (size_t index = 0; index < std::size(steps); ++index) {
        if (steps[index].change) {
            reachability->set(*steps[index].change);
        }
        // Each step must bring exactly one change, so the third waits for a count of three. The
        // assertion ends the test on a timeout, because changes.back() needs an entry to read.
        ASSERT_TRUE(QTest::qWaitFor([&] { return changes.size() == index + 1; },
                                    tarnwell::testing::remainingTestWaitMs()))
            << index;
        EXPECT_EQ(changes.back(), QList<ConnectivityResult>{steps[index].result});
        EXPECT_EQ(ConnectivityStatus::latest(), steps[index].result);
        EXPECT_EQ(analytics.commonParameters()["internet_status"], steps[index].internetStatus);
    }

    // A state that gives the same result again is no change.
    reachability->set(NetworkState{Reach::Site, Medium::WiFi});
    // Time for a wrong change to come, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    EXPECT_EQ(changes.size(), std::size(steps));
}

TEST_F(ConnectivityPluginTest, WithoutABackendCheckIsUnavailableAndTheStreamSilent) {
    // The channels are registered even without a backend, so a caller gets a clear error code.
    plugins::registerConnectivityChannels(router_.messenger(), nullptr);
    try {
        check();
        ADD_FAILURE() << "check answered";
    } catch (const PlatformException& error) {
        EXPECT_EQ(error.code(), QStringLiteral("unavailable"));
    }
    startApp();
    ConnectivityChanges::instance().listenToPlatform();
    // Time for a wrong status to come, which a slow machine only hides, never fails by.
    QTest::qWait(100);
    // The status was cleared in SetUp, so an empty one here means that the stream delivered
    // nothing.
    EXPECT_EQ(ConnectivityStatus::latest(), std::nullopt);
}

TEST_F(ConnectivityPluginTest, QtsNetworkInformationAnswersWhereABackendLoads) {
    std::unique_ptr<plugins::Reachability> platform =
        plugins::NetworkInformationReachability::create();
    // Noted before the pointer is moved into the plug-in, since it is null afterwards either way.
    const bool hasBackend = platform != nullptr;
    plugins::registerConnectivityChannels(router_.messenger(), std::move(platform));
    if (!hasBackend) {
        EXPECT_THROW(check(), PlatformException);
        return;
    }
    const Json results = check();
    ASSERT_EQ(results.size(), 1u) << results.dump();
    // Which result comes depends on the machine, so it is only required to be a single name that
    // the app knows.
    EXPECT_TRUE(connectivityResultOf(QString::fromStdString(results[0].get<std::string>())))
        << results.dump();
}

}  // namespace
}  // namespace tarnwell
