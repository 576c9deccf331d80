// The maps' position source over the module's geolocation service, with the geolocation and
// permissions plug-ins on a real engine messenger replaying NMEA fixtures, and the location
// permission request of the map screens.
#include <gtest/gtest.h>

#include <QCoroFuture>
#include <QPromise>
#include <QTest>
#include <cmath>
#include <memory>
#include <vector>

#include "core/platform/platform_channel.h"
#include "core/services/device/geolocation_service.h"
#include "core/services/device/permission_service.h"
#include "features/map/current_location/data/geolocation_position_source.h"
#include "features/map/current_location/domain/request_location_permission.h"
#include "location/location_plugin.h"
#include "message_router.h"
#include "permissions/permissions_plugin.h"
#include "quillmere/src/core/device_service_error.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using mapview::DevicePosition;
using quillmere::Position;
using testing::finish;

// Every position a source gives, in order.
struct PositionRecord {
    explicit PositionRecord(mapview::PositionSource& source) {
        QObject::connect(&source, &mapview::PositionSource::positionUpdated,
                         [this](const DevicePosition& position) { positions.push_back(position); });
    }
    std::vector<DevicePosition> positions;
};

// The two plug-ins on a fresh messenger; the geolocation plug-in replays the fixture that
// TARNWELL_POSITION_REPLAY names, as it does for the application.
class GeolocationPositionSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        qunsetenv("TARNWELL_PERMISSIONS_DENIED");
        PlatformChannel::setMessenger(router_.messenger());
    }
    void TearDown() override {
        qunsetenv("TARNWELL_PERMISSIONS_DENIED");
        qunsetenv("TARNWELL_POSITION_REPLAY");
        PlatformChannel::setMessenger(nullptr);
    }

    void registerPlugins(const char* fixture) {
        qputenv("TARNWELL_POSITION_REPLAY",
                QByteArray(TARNWELL_POSITION_FIXTURES "/") + QByteArray(fixture));
        LocationPluginRegisterWithRegistrar(&location_);
        PermissionsPluginRegisterWithRegistrar(&permissions_);
    }
    std::unique_ptr<GeolocationPositionSource> makeSource() {
        return std::make_unique<GeolocationPositionSource>(geolocation_);
    }

    engine::MessageRouter router_;
    TwPluginRegistrar location_{"location", router_.messenger()};
    TwPluginRegistrar permissions_{"permissions", router_.messenger()};
    std::shared_ptr<GeolocationService> geolocation_ = std::make_shared<GeolocationService>();
};

TEST_F(GeolocationPositionSourceTest, ReplayedFixesReachTheMapInOrderWithAccuracyAndHeading) {
    QStringList logged;
    static QStringList* log = nullptr;
    log = &logged;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { *log << text; });
    registerPlugins("five_fixes.nmea");
    finish(requestLocationPermission(std::make_shared<PermissionService>()));
    const auto source = makeSource();
    EXPECT_FALSE(source->lastKnownPosition());
    PositionRecord record(*source);
    ASSERT_TRUE(QTest::qWaitFor([&] { return record.positions.size() == 5; },
                                tarnwell::testing::remainingTestWaitMs()));

    for (std::size_t index = 1; index < record.positions.size(); ++index) {
        EXPECT_LT(record.positions[index].position.latitude,
                  record.positions[index - 1].position.latitude);
    }
    const DevicePosition& last = record.positions.back();
    EXPECT_NEAR(last.position.latitude, -41.290035967, 1e-9);
    EXPECT_NEAR(last.position.longitude, 174.77, 1e-9);
    EXPECT_DOUBLE_EQ(last.accuracy, 10.0);
    EXPECT_DOUBLE_EQ(last.heading, 180.0);
    EXPECT_EQ(last.timestamp, QDateTime(QDate(2024, 3, 16), QTime(10, 15, 0, 400), Qt::UTC));
    ASSERT_TRUE(source->lastKnownPosition());
    EXPECT_EQ(source->lastKnownPosition()->position, last.position);

    qInstallMessageHandler(previous);
    for (const QString& line : logged) {
        EXPECT_FALSE(line.contains(QStringLiteral("41.29"))) << line.toStdString();
    }
}

TEST_F(GeolocationPositionSourceTest, ANewSourceStartsFromThePlatformsLastKnownPosition) {
    registerPlugins("five_fixes.nmea");
    auto first = makeSource();
    PositionRecord record(*first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return record.positions.size() == 5; },
                                tarnwell::testing::remainingTestWaitMs()));
    first.reset();

    // The replay has ended: only the last known position can place the next map's marker.
    const auto second = makeSource();
    PositionRecord again(*second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->lastKnownPosition().has_value(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(second->lastKnownPosition()->position, record.positions.back().position);
    EXPECT_EQ(again.positions.size(), 1u);
}

TEST_F(GeolocationPositionSourceTest, ARefusedPermissionLeavesTheMapWithoutAPosition) {
    qputenv("TARNWELL_PERMISSIONS_DENIED", "location");
    registerPlugins("five_fixes.nmea");
    finish(requestLocationPermission(std::make_shared<PermissionService>()));
    const auto source = makeSource();
    PositionRecord record(*source);
    // Time for a wrong position to come, which a slow machine only hides, never fails by.
    QTest::qWait(700);
    EXPECT_TRUE(record.positions.empty());
    EXPECT_FALSE(source->lastKnownPosition());
}

TEST_F(GeolocationPositionSourceTest,
       WithoutPlugInsThePermissionCountsAsAnsweredAndNoPositionsCome) {
    // No plug-in answers either channel: "not implemented".
    finish(requestLocationPermission(std::make_shared<PermissionService>()));
    const auto source = makeSource();
    PositionRecord record(*source);
    // Time for a wrong position to come, which a slow machine only hides, never fails by.
    QTest::qWait(200);
    EXPECT_TRUE(record.positions.empty());
    EXPECT_FALSE(source->lastKnownPosition());
}

[[nodiscard]] QCoro::Task<void> brokenPermissionsPlugin() {
    throw quillmere::DeviceServiceError(QStringLiteral("error"), QStringLiteral("broken"));
    co_return;
}

// A permission service that fails every request the way a broken plug-in would.
class FailingPermissions final : public quillmere::IPermissions {
public:
    [[nodiscard]] QCoro::Task<quillmere::PermissionStatus> check(quillmere::Permission) override {
        co_await brokenPermissionsPlugin();
        co_return quillmere::PermissionStatus::denied;
    }
    [[nodiscard]] QCoro::Task<std::map<quillmere::Permission, quillmere::PermissionStatus>> request(
        std::vector<quillmere::Permission> permissions) override {
        asked = permissions;
        co_await brokenPermissionsPlugin();
        std::map<quillmere::Permission, quillmere::PermissionStatus> none;
        co_return none;
    }
    std::vector<quillmere::Permission> asked;
};

TEST(LocationPermissionRequestTest, AFailedRequestCountsAsAnswered) {
    const auto permissions = std::make_shared<FailingPermissions>();
    EXPECT_NO_THROW(finish(requestLocationPermission(permissions)));
    EXPECT_EQ(permissions->asked, std::vector{quillmere::Permission::location});
}

struct ConversionCase {
    const char* name;
    double heading;
    double speed;
    double expectedHeading;
};

void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << c.name;
}

class PositionConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(PositionConversionTest, ZeroHeadingAndSpeedTogetherMeanNoHeading) {
    Position position;
    position.latitude = -41.29;
    position.longitude = 174.77;
    position.accuracy = 6.5;
    position.heading = GetParam().heading;
    position.speed = GetParam().speed;
    position.timestamp = quillmere::DateTime::utc(2024, 12, 16, 9, 30, 0, 250);
    const DevicePosition converted = GeolocationPositionSource::toDevicePosition(position);
    EXPECT_EQ(converted.position, (mapview::LatLng{-41.29, 174.77}));
    EXPECT_EQ(converted.accuracy, 6.5);
    EXPECT_EQ(converted.timestamp, QDateTime(QDate(2024, 12, 16), QTime(9, 30, 0, 250), Qt::UTC));
    if (std::isnan(GetParam().expectedHeading)) {
        EXPECT_FALSE(converted.hasHeading());
    } else {
        EXPECT_EQ(converted.heading, GetParam().expectedHeading);
    }
}

const ConversionCase kConversions[] = {
    {"StandingWithoutACourse", 0.0, 0.0, DevicePosition::kUnknown},
    {"WalkingNorth", 0.0, 1.4, 0.0},
    {"StandingFacingWest", 270.0, 0.0, 270.0},
    {"WalkingEast", 90.0, 1.4, 90.0},
};

INSTANTIATE_TEST_SUITE_P(Positions, PositionConversionTest, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

// A geolocation service whose last known position the test hands out when it likes, and whose
// stream the test drives.
class HeldGeolocation final : public quillmere::IGeolocation {
public:
    HeldGeolocation() { lastKnown.start(); }

    [[nodiscard]] QCoro::Task<bool> isLocationServiceEnabled() override { co_return true; }
    [[nodiscard]] QCoro::Task<std::optional<Position>> getLastKnownPosition() override {
        QFuture<std::optional<Position>> answer = lastKnown.future();
        const std::optional<Position> position = co_await answer;
        co_return position;
    }
    [[nodiscard]] QCoro::Task<Position> getCurrentPosition(quillmere::LocationAccuracy,
                                                           std::chrono::milliseconds) override {
        co_return Position{};
    }
    std::unique_ptr<quillmere::IPositionStream> positionStream(
        quillmere::LocationSettings) override {
        auto made = std::make_unique<quillmere::IPositionStream>();
        stream = made.get();
        return made;
    }

    void answer(const Position& position) {
        lastKnown.addResult(std::optional<Position>(position));
        lastKnown.finish();
    }

    QPromise<std::optional<Position>> lastKnown;
    QPointer<quillmere::IPositionStream> stream;
};

Position positionAt(double latitude) {
    Position position;
    position.latitude = latitude;
    position.longitude = 174.77;
    position.speed = 1.0;
    return position;
}

TEST(GeolocationPositionSourceAnswersTest, TheLastKnownPositionGivesWayToTheStreamsAndToTheEnd) {
    auto geolocation = std::make_shared<HeldGeolocation>();
    auto source = std::make_unique<GeolocationPositionSource>(geolocation);
    PositionRecord record(*source);
    emit geolocation->stream->positionChanged(positionAt(-41.30));
    // Older than the stream's position: not taken.
    geolocation->answer(positionAt(-41.20));
    // Time for the older answer to be wrongly taken, which a slow machine only hides, never
    // fails by.
    QTest::qWait(50);
    ASSERT_EQ(record.positions.size(), 1u);
    EXPECT_EQ(source->lastKnownPosition()->position.latitude, -41.30);

    // A position without coordinates is dropped.
    emit geolocation->stream->positionChanged(positionAt(NAN));
    EXPECT_EQ(record.positions.size(), 1u);

    // Gone before its answer: the stream ends with it and the answer changes nothing.
    auto late = std::make_shared<HeldGeolocation>();
    auto gone = std::make_unique<GeolocationPositionSource>(late);
    gone.reset();
    EXPECT_FALSE(late->stream);
    late->answer(positionAt(-41.25));
    // Time for the late answer to go wrong, which a slow machine only hides, never fails by.
    QTest::qWait(50);
}

}  // namespace
}  // namespace tarnwell
