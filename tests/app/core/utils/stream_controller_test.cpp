/*
 * Checks that a stream for one listener holds its events until someone listens, delivers them from
 * the event loop and not inside the call that caused them, and completes a close only after the
 * listener has had the end. Each test joins a Recorder to a stream of ints. Event texts and "done"
 * go into the same list, so one comparison covers both content and order. Tests wait through
 * settles() or finish() before they look at what arrived.
 */
#include "core/utils/stream_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTest>
#include <string>
#include <vector>

#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

// Listens and writes down every event and the end, in order.
struct Recorder {
    std::vector<std::string> seen;

    // Both callbacks keep a pointer to this recorder, so it must stay alive and in place until the
    // last event has been delivered.
    void listenTo(StreamController<int>& stream) {
        stream.listen([this](const int& event) { seen.push_back(std::to_string(event)); },
                      [this] { seen.push_back("done"); });
    }
};

// The wait keeps processing events while it polls, which is what lets pending deliveries run. It
// gives false when the remaining test time is used up.
bool settles(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, tarnwell::testing::remainingTestWaitMs());
}

TEST(StreamControllerTest, EventsWaitForTheListenerAndArriveFromTheEventLoop) {
    StreamController<int> stream;
    Recorder recorder;
    stream.add(1);
    stream.add(2);
    // Turns the loop with 1 and 2 pending and no listener; both must still be there for the one
    // that comes later.
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.seen.empty());

    recorder.listenTo(stream);
    EXPECT_TRUE(recorder.seen.empty()) << "delivered inside listen()";
    ASSERT_TRUE(settles([&] { return recorder.seen.size() == 2; }));

    stream.add(3);
    EXPECT_EQ(recorder.seen.size(), 2u) << "delivered inside add()";
    ASSERT_TRUE(settles([&] { return recorder.seen.size() == 3; }));
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"1", "2", "3"}));
}

TEST(StreamControllerTest, CloseCompletesAfterTheListenerHasHadEveryEventAndTheEnd) {
    StreamController<int> stream;
    Recorder recorder;
    recorder.listenTo(stream);
    stream.add(1);
    stream.add(2);

    // The loop has not run since the two add() calls, so close() starts with both events
    // undelivered and has to let them out before the end.
    testing::finish(stream.close());
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"1", "2", "done"}));
    EXPECT_TRUE(stream.isClosed());
}

TEST(StreamControllerTest, CloseWithoutListenerWaitsForOne) {
    StreamController<int> stream;
    stream.add(5);
    QCoro::Task<void> closing = stream.close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(closing.isReady());

    Recorder recorder;
    recorder.listenTo(stream);
    // A QCoro task can only be moved, so the pending close is handed over here once the listener
    // is there.
    testing::finish(std::move(closing));
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"5", "done"}));
}

TEST(StreamControllerTest, ClosingTwiceCompletesBoth) {
    StreamController<int> stream;
    Recorder recorder;
    recorder.listenTo(stream);
    testing::finish(stream.close());
    // Closing a stream that has already ended must complete as well, and without a second "done".
    testing::finish(stream.close());
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"done"}));
}

TEST(StreamControllerTest, MisuseIsRejected) {
    StreamController<int> stream;
    Recorder recorder;
    recorder.listenTo(stream);
    EXPECT_THROW(recorder.listenTo(stream), std::logic_error);
    EXPECT_TRUE(stream.hasListener());

    testing::finish(stream.close());
    EXPECT_THROW(stream.add(1), std::logic_error);
}

}  // namespace
}  // namespace tarnwell
