// A plug-in's event stream and the module's listener, round trip over a real engine messenger.
#include "core/platform/platform_event_stream.h"

#include <gtest/gtest.h>

#include <QTest>
#include <optional>
#include <thread>
#include <vector>

#include "core/platform/platform_channel.h"
#include "message_router.h"
#include "support/printers.h"
#include "tarnwell_channel/event_channel.h"
#include "tarnwell_channel/event_envelope.h"
#include "tarnwell_channel/method_channel.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using channel::EventChannel;
using channel::EventEnvelope;
using channel::EventSink;

// Both ends use this name; the fixture installs its plug-in on it and on no other stream.
constexpr char kStream[] = "test/stream";

// The plug-in's side: keeps each subscription's sink and what it was asked.
class FakeStreamPlugin final : public EventChannel::StreamHandler {
public:
    // Records the request even when it is refused. An empty return accepts the subscription, and
    // an error set in refuseWith before listening turns it down.
    std::optional<EventChannel::Error> onListen(const Json& arguments, EventSink sink) override {
        listens.push_back(arguments);
        sinks.push_back(sink);
        return refuseWith;
    }
    void onCancel() override { ++cancels; }

    std::vector<Json> listens;
    std::vector<EventSink> sinks;
    int cancels = 0;
    std::optional<EventChannel::Error> refuseWith;
};

// What the module's listener heard, in order.
struct Heard {
    std::vector<Json> events;
    std::vector<std::tuple<QString, QString, Json>> errors;
    int ends = 0;

    // The connected lambdas hold a pointer to this object, so it must not be moved or go away
    // while the stream can still signal.
    void follow(PlatformEventStream& stream) {
        QObject::connect(&stream, &PlatformEventStream::event,
                         [this](const Json& value) { events.push_back(value); });
        QObject::connect(&stream, &PlatformEventStream::error,
                         [this](const QString& code, const QString& message, const Json& details) {
                             errors.emplace_back(code, message, details);
                         });
        QObject::connect(&stream, &PlatformEventStream::ended, [this] { ++ends; });
    }
};

class PlatformEventStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The module's side and the plug-in's side share one router, so messages travel the full
        // path between them within this process.
        PlatformChannel::setMessenger(router_.messenger());
        EventChannel(router_.messenger(), kStream).setStreamHandler(plugin_);
    }
    void TearDown() override { PlatformChannel::setMessenger(nullptr); }

    // Lets every queued delivery of the messenger run.
    static void deliver() {
        // Several turns, because handling one queued message can queue another, for example a
        // reply.
        for (int turn = 0; turn < 5; ++turn) {
            QCoreApplication::processEvents();
        }
    }

    // Goes around the sink and puts an envelope straight on the events channel. An inactive sink
    // would hold the event back, so this is how a test imitates one that was already on its way
    // when its subscription ended.
    void sendRaw(const EventEnvelope& envelope) {
        channel::BinaryMessenger(router_.messenger())
            .send(channel::eventsChannelOf(kStream), envelope.encode(), {});
    }

    engine::MessageRouter router_;
    std::shared_ptr<FakeStreamPlugin> plugin_ = std::make_shared<FakeStreamPlugin>();
};

TEST_F(PlatformEventStreamTest, EventsErrorsAndTheEndArriveInOrder) {
    PlatformEventStream stream(kStream);
    Heard heard;
    heard.follow(stream);
    stream.listen(Json{{"distanceFilter", 2}});
    // Listening is a message to the plug-in, so its sink exists only after the event loop has run.
    // Reading sinks[0] earlier would be out of range.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !plugin_->sinks.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(plugin_->listens, (std::vector<Json>{Json{{"distanceFilter", 2}}}));

    const EventSink sink = plugin_->sinks[0];
    for (int event = 1; event <= 3; ++event) {
        sink.success(event);
    }
    // An error does not end the stream: event 4, sent after it, still arrives. Event 5 follows
    // endOfStream and is dropped, which gives the expected events 1 to 4, one error and one end.
    sink.error("failed", "It failed", Json{{"at", 3}});
    sink.success(4);
    sink.endOfStream();
    sink.success(5);
    deliver();

    EXPECT_EQ(heard.events, (std::vector<Json>{1, 2, 3, 4}));
    ASSERT_EQ(heard.errors.size(), 1u);
    EXPECT_EQ(std::get<0>(heard.errors[0]), QStringLiteral("failed"));
    EXPECT_EQ(std::get<1>(heard.errors[0]), QStringLiteral("It failed"));
    EXPECT_EQ(std::get<2>(heard.errors[0]), (Json{{"at", 3}}));
    EXPECT_EQ(heard.ends, 1);
    // The end is known on both sides: the listener has stopped listening and the plug-in's sink is
    // inactive.
    EXPECT_FALSE(stream.isListening());
    EXPECT_FALSE(sink.isActive());
}

TEST_F(PlatformEventStreamTest, EventsSentFromWorkerThreadsArriveInTheirOrder) {
    PlatformEventStream stream(kStream);
    Heard heard;
    heard.follow(stream);
    stream.listen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !plugin_->sinks.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // The sink is copied into the thread, so the worker does not touch the plug-in's vector.
    std::thread worker([sink = plugin_->sinks[0]] {
        for (int event = 0; event < 100; ++event) {
            sink.success(event);
        }
    });
    // After the join all 100 events have been sent, but they still need the event loop to be
    // delivered; the wait below runs it.
    worker.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.events.size() == 100; },
                                tarnwell::testing::remainingTestWaitMs()));
    for (int event = 0; event < 100; ++event) {
        EXPECT_EQ(heard.events[event], event);
    }
}

TEST_F(PlatformEventStreamTest, ASecondListenReplacesTheFirstAndItsEnvelopesAreDropped) {
    PlatformEventStream stream(kStream);
    Heard heard;
    heard.follow(stream);
    stream.listen(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return plugin_->sinks.size() == 1; },
                                tarnwell::testing::remainingTestWaitMs()));
    // Copied, because the vector can reallocate when the second sink is added.
    const EventSink first = plugin_->sinks[0];
    first.success("first");
    deliver();

    // Cancelled and listened again at once: what the first subscription still sends, and what
    // was already on its way, never reaches the listener.
    stream.cancel();
    stream.listen(2);
    // Sent before the plug-in has answered the second listen, when the listener might still take
    // the old subscription for the current one. The same check is repeated below after the answer,
    // when the new subscription is known.
    sendRaw(EventEnvelope::ofEvent(first.subscription(), "stale"));
    first.success("late");
    ASSERT_TRUE(QTest::qWaitFor([&] { return plugin_->sinks.size() == 2; },
                                tarnwell::testing::remainingTestWaitMs()));
    const EventSink second = plugin_->sinks[1];
    sendRaw(EventEnvelope::ofEvent(first.subscription(), "stale after the answer"));
    second.success("second");
    deliver();

    // "stale", "late" and "stale after the answer" are all missing: the first subscription's
    // events stop counting at the cancel.
    EXPECT_EQ(heard.events, (std::vector<Json>{"first", "second"}));
    EXPECT_EQ(plugin_->listens, (std::vector<Json>{1, 2}));
    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(second.isActive());
    // Each subscription has an id of its own, which is what lets an old envelope be told from a
    // current one.
    EXPECT_NE(first.subscription(), second.subscription());
    // The cancel followed by the new listen reaches the plug-in as one onCancel, not one for each.
    EXPECT_EQ(plugin_->cancels, 1);

    // A listen straight after another, without cancelling, replaces it at the plug-in too.
    stream.listen(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return plugin_->sinks.size() == 3; },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_FALSE(second.isActive());
    // The replaced subscription is cancelled for the plug-in as well, which raises the count from
    // 1 to 2.
    EXPECT_EQ(plugin_->cancels, 2);
}

TEST_F(PlatformEventStreamTest, ARefusedListenArrivesAsAnErrorEnvelope) {
    // Has to be set before listening, since the handler returns it from onListen. The three values
    // are the code, message and details that the listener must receive unchanged.
    plugin_->refuseWith = EventChannel::Error{"bad_arguments", "No such accuracy", "fastest"};
    PlatformEventStream stream(kStream);
    Heard heard;
    heard.follow(stream);
    stream.listen(Json{{"accuracy", "fastest"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.errors.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(std::get<0>(heard.errors[0]), QStringLiteral("bad_arguments"));
    EXPECT_EQ(std::get<1>(heard.errors[0]), QStringLiteral("No such accuracy"));
    EXPECT_EQ(std::get<2>(heard.errors[0]), Json("fastest"));
}

TEST_F(PlatformEventStreamTest, DestroyingTheListenerCancelsItsSubscription) {
    {
        // The inner scope destroys the stream while it is still subscribed. The cancel travels as
        // a message, so the plug-in sees it only after the loop has run, once the listener is
        // gone.
        PlatformEventStream stream(kStream);
        stream.listen();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !plugin_->sinks.empty(); },
                                    tarnwell::testing::remainingTestWaitMs()));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return plugin_->cancels == 1; },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_FALSE(plugin_->sinks[0].isActive());
}

TEST_F(PlatformEventStreamTest, CancelWithoutASubscriptionSucceeds) {
    // Covers a cancel that names no subscription and one that names an id which was not given out.
    // Both succeed, so a late or repeated cancel does no harm, and onCancel is not called because
    // nothing was active.
    for (const Json& arguments : {Json(), Json{{"subscription", 41}}}) {
        // Declared inside the loop so that the second round waits for its own answer instead of
        // finding the first one.
        std::optional<channel::MethodResponse> answer;
        // Calls the plug-in's channel directly, because the test needs to see the raw answer to
        // cancel.
        channel::MethodChannel(router_.messenger(), kStream)
            .invokeMethod("cancel", arguments,
                          [&](channel::MethodResponse response) { answer = response; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); },
                                    tarnwell::testing::remainingTestWaitMs()));
        EXPECT_EQ(*answer, channel::MethodResponse::success()) << arguments.dump();
    }
    EXPECT_EQ(plugin_->cancels, 0);
}

TEST_F(PlatformEventStreamTest, AStreamNobodyAnswersGivesOneError) {
    // No handler is installed under this name. The listener gets that as an ordinary error signal
    // with the code not_implemented, and the stream falls back to not listening.
    PlatformEventStream stream("test/nobody");
    Heard heard;
    heard.follow(stream);
    stream.listen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.errors.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(std::get<0>(heard.errors[0]), QStringLiteral("not_implemented"));
    EXPECT_FALSE(stream.isListening());
}

TEST(EventEnvelopeTest, EachKindReadsBackAndOtherBytesAreNoEnvelope) {
    // A null event is a real event and must read back as one, not as an envelope without content.
    // The error has an empty message and an array as details, to show that both are kept.
    const EventEnvelope envelopes[] = {
        EventEnvelope::ofEvent(7, Json{{"latitude", -41.29}, {"speed", 0.0}}),
        EventEnvelope::ofEvent(8, nullptr),
        EventEnvelope::ofError(9, "timeout", "", Json::array({1, 2})),
        EventEnvelope::ofEnd(10),
    };
    for (const EventEnvelope& envelope : envelopes) {
        EXPECT_EQ(EventEnvelope::decode(envelope.encode()), envelope)
            << std::string(envelope.encode().begin(), envelope.encode().end());
    }
    // Each text breaks one rule: empty input, a wrong outer type, no subscription, a subscription
    // given as text, no event, error or end, an error without a code, an end that is not a
    // boolean, and text that is not JSON. Decoding must answer with no value and not throw.
    for (const std::string text :
         {"", "[1]", "{}", R"({"subscription":"1","event":1})", R"({"subscription":1})",
          R"({"subscription":1,"error":{"message":"no code"}})",
          R"({"subscription":1,"end":"yes"})", "not json"}) {
        EXPECT_FALSE(EventEnvelope::decode(std::vector<uint8_t>(text.begin(), text.end()))) << text;
    }
}

}  // namespace
}  // namespace tarnwell
