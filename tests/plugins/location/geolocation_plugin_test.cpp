// The geolocation plug-in on a real engine messenger, asked through the module's geolocation
// service: NMEA replays of fixture files, a source of the test's own, and none.
#include "geolocation_plugin.h"

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <vector>

#include "core/error/platform_exception.h"
#include "core/platform/platform_channel.h"
#include "core/platform/platform_event_stream.h"
#include "core/services/device/geolocation_service.h"
#include "message_router.h"
#include "support/device_error_code.h"
#include "support/printers.h"
#include "task_outcome.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell {
namespace {

using plugins::GeolocationPlugin;
using plugins::PositionSourceFactory;
using quillmere::LocationAccuracy;
using quillmere::Position;
using testing::deviceErrorCodeOf;
using testing::finish;
using namespace std::chrono_literals;

// TARNWELL_POSITION_FIXTURES has to be a string literal, since it is joined to the "/" at compile
// time.
QString fixture(const char* name) {
    return QStringLiteral(TARNWELL_POSITION_FIXTURES "/") + QLatin1String(name);
}

// A source whose positions the test gives.
class ScriptedPositionSource final : public QGeoPositionInfoSource {
public:
    ScriptedPositionSource() : QGeoPositionInfoSource(nullptr) {}

    // Returns an invalid position, so any last known position in these tests must come from one
    // passed to give().
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override {
        return AllPositioningMethods;
    }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    // Starting and stopping only set the flag, which lets a test see whether the plug-in has asked
    // for updates.
    void startUpdates() override { running = true; }
    void stopUpdates() override { running = false; }
    // A single-shot request is never answered; positions leave this source only through give().
    void requestUpdate(int) override {}

    // Emits whether or not the source is running. The cancelling test uses this to send a position
    // after the stop.
    void give(double latitude, double longitude) {
        emit positionUpdated(
            QGeoPositionInfo(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTimeUtc()));
    }

    bool running = false;
};

// The positions and failures of one stream.
struct StreamRecord {
    // Takes ownership of the stream and connects at once, before the caller can run the event loop
    // and let a position or failure go by unrecorded.
    explicit StreamRecord(std::unique_ptr<quillmere::IPositionStream> made)
        : stream(std::move(made)) {
        // The connections hold this record: it stays where it was made.
        QObject::connect(stream.get(), &quillmere::IPositionStream::positionChanged,
                         [this](const Position& position) { positions.push_back(position); });
        QObject::connect(stream.get(), &quillmere::IPositionStream::failed,
                         [this](const QString& code) { failures.push_back(code); });
    }

    // Both lambdas hold the address of this object, so a moved record would leave them writing to
    // the old one. Declaring the move deleted rules out copying too; listen() can still return a
    // record because it is built directly in the caller's variable.
    StreamRecord(StreamRecord&&) = delete;

    std::unique_ptr<quillmere::IPositionStream> stream;
    std::vector<Position> positions;
    std::vector<QString> failures;
};

// Connects the service to the plug-in through a messenger that can be replaced within a test.
// SetUp only provides the messenger: a test has to call start(), replay() or scripted() to
// register the plug-in with a source before it asks the service anything.
class GeolocationPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        qunsetenv("TARNWELL_PERMISSIONS_DENIED");
        freshMessenger();
    }
    void TearDown() override {
        qunsetenv("TARNWELL_PERMISSIONS_DENIED");
        PlatformChannel::setMessenger(nullptr);
    }

    // A new engine messenger, without the plug-in of an earlier case.
    void freshMessenger() {
        // Assigning to router_ destroys the old router, so the channel must drop the old messenger
        // before that happens.
        PlatformChannel::setMessenger(nullptr);
        router_ = std::make_unique<engine::MessageRouter>();
        PlatformChannel::setMessenger(router_->messenger());
    }

    // The plug-in gets a factory and not a source, so each test decides what the factory yields: a
    // file replay, a scripted source or nothing.
    void start(PositionSourceFactory factory) {
        GeolocationPlugin::registerOn(router_->messenger(), std::move(factory));
    }
    void replay(const char* name) {
        // The path is captured by value because the factory outlives this call, and it is run by
        // the plug-in, not here.
        start([path = fixture(name)] { return plugins::createNmeaReplaySource(path); });
    }
    // The factory hands the source over to whoever calls it, and the test keeps a plain pointer to
    // steer it. The factory must run once at most, since a second call would give the same object
    // a second owner. The pointer is good only while the new owner keeps the source.
    ScriptedPositionSource* scripted() {
        auto* source = new ScriptedPositionSource;
        start([source] { return std::unique_ptr<QGeoPositionInfoSource>(source); });
        return source;
    }

    // A filter of 0, the default, lets every position through, even one that has not moved.
    StreamRecord listen(double distanceFilter = 0) {
        return StreamRecord(service_.positionStream({LocationAccuracy::high, distanceFilter}));
    }

    // Held by pointer so that freshMessenger() can replace the router between the cases of one
    // test.
    std::unique_ptr<engine::MessageRouter> router_;
    GeolocationService service_;
};

TEST_F(GeolocationPluginTest, AReplayKnowsNoPositionBeforeItsFirstFixAndItsLastOneAfterwards) {
    QStringList logged;
    // qInstallMessageHandler takes a plain function pointer, so the handler cannot capture
    // anything and reaches the local list through this static pointer.
    static QStringList* log = &logged;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { *log << text; });
    replay("five_fixes.nmea");
    EXPECT_TRUE(finish(service_.isLocationServiceEnabled()));
    // Nothing has asked the source for positions yet, so there is no last one, although the
    // service counts as enabled.
    EXPECT_EQ(finish(service_.getLastKnownPosition()), std::nullopt);

    StreamRecord record = listen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return record.positions.size() == 5; },
                                tarnwell::testing::remainingTestWaitMs()));
    // At its end the replay stays open and says nothing more: time for a wrong one to show,
    // which a slow machine only hides, never fails by.
    QTest::qWait(300);
    EXPECT_EQ(record.positions.size(), 5u);
    EXPECT_TRUE(record.failures.empty());

    const Position last = record.positions.back();
    // South is negative. The tolerance of 1e-9 degrees of latitude is about a tenth of a
    // millimetre on the ground.
    EXPECT_NEAR(last.latitude, -41.290035967, 1e-9);
    EXPECT_NEAR(last.longitude, 174.77, 1e-9);
    EXPECT_DOUBLE_EQ(last.altitude, 12.5);
    EXPECT_DOUBLE_EQ(last.accuracy, 10.0) << "HDOP 1.0 over the receiver's range error";
    EXPECT_DOUBLE_EQ(last.heading, 180.0);
    // A knot is 1852 metres an hour, so 1.2 knots are 2222.4 / 3600, about 0.617 metres a second.
    EXPECT_NEAR(last.speed, 1.2 * 1852 / 3600, 1e-6) << "1.2 knots";
    // The time is the one in the replay and not the time of the test run, and its fraction of a
    // second, 400 ms, is kept.
    EXPECT_EQ(last.timestamp, quillmere::DateTime::utc(2024, 3, 16, 10, 15, 0, 400));
    EXPECT_EQ(finish(service_.getLastKnownPosition()), last);

    // Put back before the loop, as the handler would otherwise go on appending to the list being
    // walked, and to a dead one once the test returns.
    qInstallMessageHandler(previous);
    for (const QString& line : logged) {
        // The user's whereabouts must not reach the log; "41.29" would be part of any logged
        // latitude of this replay.
        EXPECT_FALSE(line.contains(QStringLiteral("41.29"))) << line.toStdString();
    }
}

TEST_F(GeolocationPluginTest, TheCurrentPositionIsTheReplaysNextFix) {
    replay("five_fixes.nmea");
    const Position current = finish(service_.getCurrentPosition(LocationAccuracy::best, 2s));
    // Nothing listened before this call, so the replay is still at its start and the next position
    // is its first.
    EXPECT_DOUBLE_EQ(current.latitude, -41.29);
    EXPECT_DOUBLE_EQ(current.longitude, 174.77);
    // A single request updates the last known position just as a stream does.
    EXPECT_EQ(finish(service_.getLastKnownPosition()), current);
}

TEST_F(GeolocationPluginTest, TheDistanceFilterPassesOnlyPositionsFarEnoughFromTheLastOnePassed) {
    // Moves of 0, 1, 3, 1 and 3 metres: with 2 m the first, the 4 m and the 8 m positions.
    struct Case {
        double filter;
        // Expected distances from the starting latitude of -41.29, one for each position that
        // should pass. With a filter of 2, the position at 1 m is dropped and the one at 4 m
        // passes; 5 m is then only 1 m from the last one passed and is dropped, while 8 m is 4 m
        // away and passes.
        std::vector<double> metresSouth;
    };
    for (const Case& test : {Case{2, {0, 4, 8}}, Case{0, {0, 1, 4, 5, 8}}}) {
        // Each filter needs the replay from its beginning, so the plug-in and its source are made
        // anew.
        freshMessenger();
        replay("moves_of_one_and_three_metres.nmea");
        StreamRecord record = listen(test.filter);
        ASSERT_TRUE(tarnwell::testing::waitUntil(
            [&] { return record.positions.size() >= test.metresSouth.size(); },
            "the replay's positions"))
            << test.filter;
        // The replay's end is silent: time for a wrong position to show, which a slow machine
        // only hides, never fails by.
        QTest::qWait(300);
        // Has to stop the test on a mismatch, because the loop indexes the positions by the
        // expected count.
        ASSERT_EQ(record.positions.size(), test.metresSouth.size()) << test.filter;
        for (size_t index = 0; index < test.metresSouth.size(); ++index) {
            // Turns degrees of latitude into metres, counted positive to the south: 4 m is a
            // latitude lower by about 0.000036 degrees.
            const double metres = (-41.29 - record.positions[index].latitude) * 111194.93;
            EXPECT_NEAR(metres, test.metresSouth[index], 0.01) << test.filter << " #" << index;
        }
    }
}

TEST_F(GeolocationPluginTest, ValuesTheSourceDoesNotGiveAreZero) {
    // A missing value arrives as 0.0 and not as NaN or an error, so a reader cannot tell an
    // unknown altitude, heading, speed or accuracy from a true zero.
    replay("without_speed_heading_altitude.nmea");
    const Position current = finish(service_.getCurrentPosition(LocationAccuracy::best, 2s));
    EXPECT_DOUBLE_EQ(current.latitude, -41.29);
    EXPECT_EQ(current.altitude, 0.0);
    EXPECT_EQ(current.heading, 0.0);
    EXPECT_EQ(current.speed, 0.0);
    EXPECT_EQ(current.accuracy, 0.0);
}

TEST_F(GeolocationPluginTest, CancellingStopsThePositionsAndTheSource) {
    ScriptedPositionSource* source = scripted();
    auto record =
        std::make_unique<StreamRecord>(service_.positionStream({LocationAccuracy::high, 0}));
    // Listening takes effect through the messenger, so the source may not be running yet when
    // positionStream() returns. A position given too early could be missed.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return source->running; }, tarnwell::testing::remainingTestWaitMs()));
    source->give(-41.29, 174.77);
    ASSERT_TRUE(QTest::qWaitFor([&] { return record->positions.size() == 1; },
                                tarnwell::testing::remainingTestWaitMs()));

    // Destroying the stream is what cancels it. The record itself stays alive, so its positions
    // can still be counted afterwards.
    record->stream.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source->running; },
                                tarnwell::testing::remainingTestWaitMs()));
    // The source emits although it was stopped, which shows that the position is not passed on,
    // and not merely that none was made.
    source->give(-41.30, 174.78);
    // Time for a wrong position to come, which a slow machine only hides, never fails by.
    QTest::qWait(100);
    EXPECT_EQ(record->positions.size(), 1u);
}

TEST_F(GeolocationPluginTest, PositionsWithoutACoordinateAreDropped) {
    ScriptedPositionSource* source = scripted();
    StreamRecord record = listen();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return source->running; }, tarnwell::testing::remainingTestWaitMs()));
    // One position lacks the latitude and the next the longitude. The good one comes last, so once
    // it has arrived the two before it have already been dealt with.
    source->give(qQNaN(), 174.77);
    source->give(-41.29, qQNaN());
    source->give(-41.29, 174.77);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !record.positions.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // Time for a wrong position to come, which a slow machine only hides, never fails by.
    QTest::qWait(50);
    ASSERT_EQ(record.positions.size(), 1u);
    EXPECT_DOUBLE_EQ(record.positions[0].latitude, -41.29);
    // A dropped position must not become the last known one either.
    EXPECT_EQ(finish(service_.getLastKnownPosition()), record.positions[0]);
}

TEST_F(GeolocationPluginTest, ReplaysWithoutAFixKnowNoPositionAndTimeOut) {
    // A missing or unreadable replay is no error of its own: it behaves like a receiver that never
    // gets a fix, so the service is there but stays silent.
    for (const char* name :
         {"missing.nmea", "empty.nmea", "garbage.nmea", "without_fix.nmea", "bad_checksums.nmea"}) {
        freshMessenger();
        replay(name);
        StreamRecord record = listen();
        // Each of the five files has to run out its whole limit, so it is kept to 300 ms, about
        // 1.5 seconds in total. The wait also gives the stream time to deliver something wrong
        // before the checks below.
        EXPECT_EQ(deviceErrorCodeOf(service_.getCurrentPosition(LocationAccuracy::best, 300ms)),
                  QStringLiteral("timeout"))
            << name;
        EXPECT_EQ(finish(service_.getLastKnownPosition()), std::nullopt) << name;
        EXPECT_TRUE(record.positions.empty()) << name;
        EXPECT_TRUE(record.failures.empty()) << name;
    }
}

TEST_F(GeolocationPluginTest, WithoutASourceLocationServicesAreDisabled) {
    // The null becomes an empty source pointer, which is how a factory says that the machine has
    // no positioning at all.
    start([] { return nullptr; });
    EXPECT_FALSE(finish(service_.isLocationServiceEnabled()));
    EXPECT_EQ(finish(service_.getLastKnownPosition()), std::nullopt);
    // A missing source has its own code, so callers can tell it from a source without a fix, which
    // ends in "timeout".
    EXPECT_EQ(deviceErrorCodeOf(service_.getCurrentPosition(LocationAccuracy::best, 1s)),
              QStringLiteral("location_services_disabled"));
    // A stream has no result to throw from, so the same code arrives through its failed signal.
    StreamRecord record = listen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !record.failures.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(record.failures[0], QStringLiteral("location_services_disabled"));
}

TEST_F(GeolocationPluginTest, ADeniedLocationPermissionFailsTheCurrentPositionAndTheStream) {
    struct Case {
        const char* denied;
        bool refused;
    };
    // Either of the two location names in the list is enough to refuse, and the space after the
    // comma does not matter. Other names, such as camera and photos, leave positions alone.
    for (const Case& test : {Case{"location", true}, Case{"camera, locationWhenInUse", true},
                             Case{"camera,photos", false}}) {
        freshMessenger();
        qputenv("TARNWELL_PERMISSIONS_DENIED", test.denied);
        ScriptedPositionSource* source = scripted();
        StreamRecord record = listen();
        // The task is kept and not finished here: finish() would wait for a position that the test
        // gives only further down.
        QCoro::Task<Position> current = service_.getCurrentPosition(LocationAccuracy::best, 1s);
        if (test.refused) {
            EXPECT_EQ(deviceErrorCodeOf(std::move(current)), QStringLiteral("permission_denied"))
                << test.denied;
            ASSERT_TRUE(QTest::qWaitFor([&] { return !record.failures.empty(); },
                                        tarnwell::testing::remainingTestWaitMs()));
            EXPECT_EQ(record.failures[0], QStringLiteral("permission_denied"));
            // The refusal comes before the source is touched, so no positioning starts without
            // permission.
            EXPECT_FALSE(source->running) << test.denied;
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return source->running; },
                                        tarnwell::testing::remainingTestWaitMs()));
            // This one position answers the waiting request while the stream is open too; neither
            // takes the source away from the other.
            source->give(-41.29, 174.77);
            EXPECT_DOUBLE_EQ(finish(std::move(current)).latitude, -41.29) << test.denied;
            EXPECT_TRUE(record.failures.empty()) << test.denied;
        }
    }
}

TEST_F(GeolocationPluginTest, BadArgumentsAreRefused) {
    // With a working source and no denied permission, only the arguments can be the reason for a
    // refusal.
    scripted();
    // Sent on the raw channel because the service's typed accuracy cannot express an unknown name
    // or a number. The filter must be a number, not text, and not below zero.
    for (const Json& arguments : {Json{{"accuracy", "fastest"}}, Json{{"distanceFilter", -1}},
                                  Json{{"distanceFilter", "2"}}, Json{{"accuracy", 3}}}) {
        PlatformEventStream stream("tarnwell/location/positions");
        std::vector<QString> codes;
        QObject::connect(&stream, &PlatformEventStream::error,
                         [&codes](const QString& code) { codes.push_back(code); });
        stream.listen(arguments);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !codes.empty(); },
                                    tarnwell::testing::remainingTestWaitMs()))
            << arguments.dump();
        EXPECT_EQ(codes[0], QStringLiteral("bad_arguments")) << arguments.dump();
    }
    // The single request checks its arguments too, including a time limit, which must not be
    // negative.
    for (const Json& arguments : {Json{{"timeLimit", -5}}, Json{{"accuracy", "fastest"}}}) {
        try {
            finish(PlatformChannel("tarnwell/location").invoke("getCurrentPosition", arguments));
            // Reached only if the call succeeds, since finish() rethrows the plug-in's error.
            ADD_FAILURE() << "accepted " << arguments.dump();
        } catch (const PlatformException& error) {
            EXPECT_EQ(error.code(), QStringLiteral("bad_arguments")) << arguments.dump();
        }
    }
}

}  // namespace
}  // namespace tarnwell
