/*
 * Checks calls made through PlatformChannel against a plug-in handler on the same in-process
 * message router. The fixture's handler chooses its answer by method name: echo returns the
 * arguments, fail answers with an error, hold keeps the reply for later, and other names are not
 * implemented. Tests start a call as a coroutine task and use finish to run it to its result or
 * its exception.
 */
#include "core/platform/platform_channel.h"

#include <gtest/gtest.h>

#include <QTest>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/error/platform_exception.h"
#include "message_router.h"
#include "support/printers.h"
#include "tarnwell_channel/method_channel.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using channel::MethodCall;
using channel::MethodChannel;
using channel::MethodResult;
using testing::finish;

class PlatformChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The messenger is shared by all PlatformChannel objects, so it is set before the first
        // call and cleared in TearDown, before the router it belongs to is destroyed.
        PlatformChannel::setMessenger(router_.messenger());
        MethodChannel(router_.messenger(), "test/plugin")
            .setMethodCallHandler([this](const MethodCall& call, MethodResult result) {
                calls_.push_back(call);
                if (call.method == "echo") {
                    result.success(call.arguments);
                } else if (call.method == "fail") {
                    result.error("bad", "It went wrong");
                } else if (call.method == "hold") {
                    // Moves the reply object out of the handler, so the call stays unanswered
                    // until a test completes it.
                    held_.emplace(std::move(result));
                } else {
                    result.notImplemented();
                }
            });
    }
    void TearDown() override { PlatformChannel::setMessenger(nullptr); }

    // The channel object is a temporary: the call must not need it after it is made.
    [[nodiscard]] static QCoro::Task<Json> call(std::string method, Json arguments) {
        return PlatformChannel("test/plugin").invoke(std::move(method), std::move(arguments));
    }

    engine::MessageRouter router_;
    std::vector<MethodCall> calls_;
    std::optional<MethodResult> held_;
};

TEST_F(PlatformChannelTest, InvokeGivesTheResult) {
    // The number types survive the round trip, 174.0 as a floating-point value and 174 as an
    // integer, and the keys keep the order they were given in. Comparing the dumped text shows
    // both.
    EXPECT_EQ(finish(call("echo", Json{{"b", 174.0}, {"a", 174}})).dump(),
              R"({"b":174.0,"a":174})");
    EXPECT_EQ(finish(call("echo", nullptr)), Json());
}

TEST_F(PlatformChannelTest, InvokeWaitsForALateAnswer) {
    QCoro::Task<Json> pending = call("hold", 1);
    // The handler must have run before held_ can be used, and the task must still be unfinished at
    // that point.
    ASSERT_TRUE(QTest::qWaitFor([&] { return held_.has_value(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_FALSE(pending.isReady());
    held_->success("late");
    EXPECT_EQ(finish(std::move(pending)), "late");
}

TEST_F(PlatformChannelTest, ErrorAnswerThrowsPlatformException) {
    try {
        finish(call("fail", nullptr));
        FAIL() << "no error";
    } catch (const PlatformException& error) {
        EXPECT_EQ(error.code(), QStringLiteral("bad"));
        EXPECT_EQ(error.message(), QStringLiteral("It went wrong"));
    }
}

TEST_F(PlatformChannelTest, NoImplementationThrowsMissingPluginException) {
    // Two ways to have no implementation: a channel whose handler does not know the method, and a
    // channel without a handler. Both must give the same exception and wording.
    const std::pair<const char*, const char*> cases[] = {
        {"test/plugin", "unknown"},
        {"test/nobody", "read"},
    };
    for (const auto& [name, method] : cases) {
        try {
            finish(PlatformChannel(name).invoke(method));
            FAIL() << name << " " << method;
        } catch (const MissingPluginException& error) {
            EXPECT_EQ(error.message(), QStringLiteral("No implementation found for method %1 on "
                                                      "channel %2")
                                           .arg(method, name));
        }
    }
}

TEST_F(PlatformChannelTest, WithoutAMessengerInvokeFailsAndSendDrops) {
    // Without a messenger, invoke throws but send just drops the message. The later single
    // recorded call with argument 2 proves that the first send was not queued for when the
    // messenger came back.
    PlatformChannel::setMessenger(nullptr);
    EXPECT_THROW(finish(call("echo", 1)), std::logic_error);
    PlatformChannel("test/plugin").send("echo", 1);
    PlatformChannel::setMessenger(router_.messenger());
    PlatformChannel("test/plugin").send("echo", 2);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !calls_.empty(); }, tarnwell::testing::remainingTestWaitMs()));
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].arguments, 2);
}

}  // namespace
}  // namespace tarnwell
