/*
 * Exercises the router that carries channel messages between callers and handlers, first through
 * method channels and then through its plain C function table. Calls are delivered from the event
 * loop, not inside the send, so each test must keep the loop running until its answer is there.
 * The tests hold the router to answering every call, even when the handler is absent, drops its
 * result or gets bytes it cannot decode. The lifetime tests cover when a handler's data is
 * released.
 */
#include "message_router.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QTest>
#include <QThread>
#include <optional>

#include "tarnwell_channel/method_channel.h"
#include "test_deadline.h"

using tarnwell::channel::BinaryMessenger;
using tarnwell::channel::BinaryResponder;
using tarnwell::channel::Json;
using tarnwell::channel::MethodCall;
using tarnwell::channel::MethodChannel;
using tarnwell::channel::MethodResponse;
using tarnwell::channel::MethodResult;
using tarnwell::engine::MessageRouter;

namespace {

class MessageRouterTest : public testing::Test {
protected:
    // Sends a call and waits for its answer on the event loop.
    MethodResponse invoke(const std::string& channel, const std::string& method,
                          Json arguments = nullptr) {
        // The answer arrives in a later turn of the event loop, so it is kept here until the wait
        // below sees it.
        std::optional<MethodResponse> response;
        MethodChannel(router.messenger(), channel)
            .invokeMethod(method, std::move(arguments),
                          [&response](MethodResponse answer) { response = std::move(answer); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return response.has_value(); },
                                    tarnwell::testing::remainingTestWaitMs()));
        // A timeout has already failed the test by now; the substitute error lets the caller's
        // comparison go on without reading an empty optional.
        return response.value_or(MethodResponse::error("timeout"));
    }

    MessageRouter router;
};

// The parameters are taken by value so that the coroutine's own frame holds them while it is
// suspended; references could dangle by the time the answer comes.
QCoro::Task<MethodResponse> callEcho(MethodChannel channel, std::string method, Json arguments) {
    // GCC 12 rejects a string literal inside a co_await expression ("array used as initializer").
    co_return co_await channel.call(std::move(method), std::move(arguments));
}

}  // namespace

TEST_F(MessageRouterTest, HandlerAnswersEachKindOfResponse) {
    // This channel object is a temporary that ends with the statement. The handler stays
    // registered with the router under the channel's name, where the separate channel object made
    // in invoke() reaches it.
    MethodChannel(router.messenger(), "test/fake")
        .setMethodCallHandler([](const MethodCall& call, MethodResult result) {
            if (call.method == "echo") {
                result.success(call.arguments);
            } else if (call.method == "fail") {
                result.error("failed", "It failed", call.arguments);
            } else {
                // Reached by the method "other", which gives the same answer as a channel that has
                // no handler.
                result.notImplemented();
            }
        });
    EXPECT_EQ(invoke("test/fake", "echo", Json{{"a", 1.5}}), MethodResponse::success({{"a", 1.5}}));
    EXPECT_EQ(invoke("test/fake", "fail", 7), MethodResponse::error("failed", "It failed", 7));
    EXPECT_EQ(invoke("test/fake", "other"), MethodResponse::notImplemented());
}

TEST_F(MessageRouterTest, ChannelWithoutHandlerAnswersNotImplemented) {
    EXPECT_EQ(invoke("test/nobody", "anything"), MethodResponse::notImplemented());
}

// A sender can rely on its own code finishing before the handler starts, so a handler cannot
// re-enter a caller that is halfway through a change.
TEST_F(MessageRouterTest, HandlerIsNeverCalledInsideTheSend) {
    bool handled = false;
    MethodChannel channel(router.messenger(), "test/async");
    channel.setMethodCallHandler([&handled](const MethodCall&, MethodResult result) {
        handled = true;
        result.success();
    });
    channel.invokeMethod("go");
    // No event loop has run since the send, so a true value here could only come from a direct
    // call within it.
    EXPECT_FALSE(handled);
    EXPECT_TRUE(QTest::qWaitFor([&] { return handled; }, tarnwell::testing::remainingTestWaitMs()));
}

TEST_F(MessageRouterTest, AnswerCanComeLaterAndFromAnotherThread) {
    // Moving the result out of the handler keeps the call open after the handler has returned; it
    // is answered when success() is called on it.
    std::optional<MethodResult> pending;
    MethodChannel(router.messenger(), "test/later")
        .setMethodCallHandler(
            [&pending](const MethodCall&, MethodResult result) { pending = std::move(result); });
    std::optional<MethodResponse> response;
    MethodChannel(router.messenger(), "test/later")
        .invokeMethod("work", nullptr, [&](MethodResponse answer) { response = answer; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return pending.has_value(); },
                                tarnwell::testing::remainingTestWaitMs()));

    QThread* worker = QThread::create([&pending] { pending->success("done"); });
    worker->start();
    // This blocks the test's thread, and with it the event loop, until success() has returned on
    // the worker. Answering must therefore not wait for this thread, or both would hang.
    worker->wait();
    delete worker;
    ASSERT_TRUE(QTest::qWaitFor([&] { return response.has_value(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(*response, MethodResponse::success("done"));
}

// The handler's unnamed result is destroyed unanswered, and that alone must produce the reply;
// otherwise invoke() would wait until its deadline.
TEST_F(MessageRouterTest, DroppedResultAnswersNotImplementedSoTheCallerNeverHangs) {
    MethodChannel(router.messenger(), "test/drop")
        .setMethodCallHandler([](const MethodCall&, MethodResult) {});
    EXPECT_EQ(invoke("test/drop", "x"), MethodResponse::notImplemented());
}

TEST_F(MessageRouterTest, MalformedCallIsAnsweredWithAnError) {
    // The handler answers success to whatever reaches it, so an error reply shows that the bytes
    // were turned away before it.
    MethodChannel(router.messenger(), "test/strict")
        .setMethodCallHandler([](const MethodCall&, MethodResult result) { result.success(); });
    std::optional<std::vector<uint8_t>> reply;
    const std::string garbage = "not a call";
    // Sending through the plain messenger skips the method encoding, which would otherwise make a
    // well-formed call of any input.
    BinaryMessenger(router.messenger())
        .send("test/strict",
              std::span(reinterpret_cast<const uint8_t*>(garbage.data()), garbage.size()),
              [&reply](std::vector<uint8_t> answer) { reply = std::move(answer); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply.has_value(); },
                                tarnwell::testing::remainingTestWaitMs()));
    const std::string text(reply->begin(), reply->end());
    EXPECT_NE(text.find("malformed_call"), std::string::npos) << text;
}

TEST_F(MessageRouterTest, CoroutineAwaitsTheAnswer) {
    MethodChannel channel(router.messenger(), "test/coroutine");
    channel.setMethodCallHandler(
        [](const MethodCall& call, MethodResult result) { result.success(call.arguments); });
    // waitFor runs the event loop until the coroutine is done, which the router needs to deliver
    // both the call and its answer.
    EXPECT_EQ(QCoro::waitFor(callEcho(channel, "echo", Json{{"n", 1}})),
              MethodResponse::success({{"n", 1}}));
}

TEST(MessageRouterLifetime, HandlerDataIsReleasedExactlyOnce) {
    // Declared outside the block because the router's destructor still counts the last release
    // through a pointer to it.
    int releases = 0;
    const auto release = [](void* count) {
        ++*static_cast<int*>(count);
    };
    const auto handler = [](const char*, const uint8_t*, size_t, TwMessageResponseHandle*, void*) {
    };
    {
        MessageRouter router;
        const TwMessenger* messenger = router.messenger();
        messenger->set_handler(messenger->self, "a", handler, &releases, release);
        EXPECT_EQ(releases, 0);
        // The same function and data are registered again, yet the earlier registration is
        // released: releases go by registration, not by data pointer. The count runs 0, 1 after
        // this replacement, 2 after the removal and 3 when the router is destroyed with "b" still
        // set.
        messenger->set_handler(messenger->self, "a", handler, &releases, release);
        EXPECT_EQ(releases, 1) << "the replaced handler";
        // A null handler removes the registration. It brings no release function of its own, so
        // the one call counted here is that of the handler removed.
        messenger->set_handler(messenger->self, "a", nullptr, nullptr, nullptr);
        EXPECT_EQ(releases, 2) << "the removed handler";
        messenger->set_handler(messenger->self, "b", handler, &releases, release);
    }
    EXPECT_EQ(releases, 3) << "the handler left at shutdown";
}

TEST(MessageRouterLifetime, HandlerMayReplaceItselfWhileRunning) {
    MessageRouter router;
    MethodChannel channel(router.messenger(), "test/self");
    std::string captured = "still alive";
    channel.setMethodCallHandler([&channel, captured](const MethodCall&, MethodResult result) {
        // This unregisters the closure that is still running. If the router destroyed it at once,
        // the string captured by value would be gone before the next line reads it.
        channel.setMethodCallHandler({});
        result.success(captured);  // the capture must outlive the replacement
    });
    std::optional<MethodResponse> response;
    channel.invokeMethod("x", nullptr, [&](MethodResponse answer) { response = answer; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return response.has_value(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(*response, MethodResponse::success("still alive"));
}
