#include "core/utils/channel_crash_reporter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/error/exception.h"
#include "core/platform/platform_channel.h"
#include "core/utils/crash_reporter.h"
#include "message_router.h"
#include "support/fake_crash_reporter.h"
#include "support/printers.h"
#include "tarnwell_channel/method_channel.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using channel::MethodCall;
using channel::MethodChannel;
using channel::MethodResult;
using testing::FakeCrashReporter;
using testing::finish;

class ChannelCrashReporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformChannel::setMessenger(router_.messenger());
        CrashReporter::install(&reporter_);
    }
    void TearDown() override {
        CrashReporter::install(nullptr);
        PlatformChannel::setMessenger(nullptr);
    }

    // A crash reporter plug-in that hears every report and answers none of them.
    void listen() {
        MethodChannel(router_.messenger(), ChannelCrashReporter::kChannel)
            .setMethodCallHandler([this](const MethodCall& call, MethodResult result) {
                received_.push_back(call);
                unanswered_.push_back(std::move(result));
            });
    }

    bool receive(size_t count) {
        return QTest::qWaitFor([&] { return received_.size() >= count; },
                               tarnwell::testing::remainingTestWaitMs());
    }

    engine::MessageRouter router_;
    ChannelCrashReporter reporter_;
    std::vector<MethodCall> received_;
    std::vector<MethodResult> unanswered_;
};

TEST_F(ChannelCrashReporterTest, RecordsErrorsAndLogLinesOnItsChannel) {
    listen();
    reporter_.recordError(QStringLiteral("Exception: no table"), QStringLiteral("#0 main"),
                          QStringLiteral("sync failed"));
    reporter_.recordError(QStringLiteral("Exception: gone"), QString(), QString());
    reporter_.log(QStringLiteral("opened the map"));
    ASSERT_TRUE(receive(3));

    EXPECT_EQ(received_[0].method, "recordError");
    EXPECT_EQ(received_[0].arguments.dump(),
              R"({"exception":"Exception: no table","stackTrace":"#0 main","fatal":false,)"
              R"("reason":"sync failed"})");
    // No reason is no reason, not an empty one.
    EXPECT_EQ(received_[1].arguments.dump(),
              R"({"exception":"Exception: gone","stackTrace":"","fatal":false,"reason":null})");
    EXPECT_EQ(received_[2].method, "log");
    EXPECT_EQ(received_[2].arguments.dump(), R"({"message":"opened the map"})");
}

TEST_F(ChannelCrashReporterTest, SendsWithoutWaitingForThePlugin) {
    listen();
    CrashReporter::recordException(Exception(QStringLiteral("disk full")), QStringLiteral("save"));
    // Delivered later from the event loop; the report has already returned.
    EXPECT_TRUE(received_.empty());
    ASSERT_TRUE(receive(1));
    EXPECT_EQ(received_[0].arguments["exception"], "Exception: disk full");
    EXPECT_EQ(received_[0].arguments["reason"], "save");
    EXPECT_EQ(unanswered_.size(), 1u);
}

TEST_F(ChannelCrashReporterTest, ReportsWithoutAHandlerAreDroppedAndNothingElseBreaks) {
    reporter_.recordError(QStringLiteral("Exception: lost"), QString(), QStringLiteral("r"));
    reporter_.log(QStringLiteral("lost line"));

    // Calls on other channels still get their answers afterwards.
    MethodChannel(router_.messenger(), "test/echo")
        .setMethodCallHandler(
            [](const MethodCall& call, MethodResult result) { result.success(call.arguments); });
    EXPECT_EQ(finish(PlatformChannel("test/echo").invoke("echo", 5)), 5);

    // Nor does a handler that drops every report unanswered.
    MethodChannel(router_.messenger(), ChannelCrashReporter::kChannel)
        .setMethodCallHandler([](const MethodCall&, MethodResult) {});
    reporter_.log(QStringLiteral("dropped"));
    EXPECT_EQ(finish(PlatformChannel("test/echo").invoke("echo", 6)), 6);
}

TEST_F(ChannelCrashReporterTest, WithoutAMessengerReportsAreDropped) {
    PlatformChannel::setMessenger(nullptr);
    EXPECT_NO_THROW(reporter_.recordError(QStringLiteral("e"), QString(), QString()));
    EXPECT_NO_THROW(reporter_.log(QStringLiteral("l")));
}

TEST(CrashReporterTest, RecordsTheTextFormOfTheException) {
    FakeCrashReporter reporter;
    CrashReporter::recordException(Exception(QStringLiteral("no table")), QStringLiteral("why"));
    CrashReporter::recordException(std::runtime_error("plain"));
    ASSERT_EQ(reporter.reports.size(), 2u);
    EXPECT_EQ(reporter.reports[0].error, QStringLiteral("Exception: no table"));
    EXPECT_EQ(reporter.reports[0].stackTrace, QString());
    EXPECT_EQ(reporter.reports[0].reason, QStringLiteral("why"));
    EXPECT_EQ(reporter.reports[1].error, QStringLiteral("plain"));
    EXPECT_EQ(reporter.reports[1].reason, QString());
}

// A reporter that notes the thread each report reached it on.
class ThreadNotingReporter final : public ICrashReporter {
public:
    void recordError(const QString& error, const QString&, const QString&) override {
        errors.push_back(error);
        threads.push_back(QThread::currentThread());
    }
    void log(const QString&) override {}
    std::vector<QString> errors;
    std::vector<QThread*> threads;
};

TEST(CrashReporterTest, AnExceptionOnAWorkerIsReportedFromTheApplicationsThread) {
    ThreadNotingReporter reporter;
    CrashReporter::install(&reporter);
    std::thread worker([] { CrashReporter::recordException(std::runtime_error("bad template")); });
    worker.join();
    EXPECT_TRUE(reporter.errors.empty()) << "reported on the worker";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !reporter.errors.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    CrashReporter::install(nullptr);
    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(reporter.errors[0], QStringLiteral("bad template"));
    EXPECT_EQ(reporter.threads[0], QCoreApplication::instance()->thread());
}

TEST(CrashReporterTest, DropsReportsWhileNoneIsInstalled) {
    CrashReporter::install(nullptr);
    EXPECT_NO_THROW(CrashReporter::recordException(Exception(QStringLiteral("x"))));
    EXPECT_NO_THROW(CrashReporter::instance().log(QStringLiteral("y")));
    {
        FakeCrashReporter reporter;
        EXPECT_EQ(&CrashReporter::instance(), &reporter);
    }
    // The fake put the dropping reporter back when it went.
    EXPECT_EQ(dynamic_cast<FakeCrashReporter*>(&CrashReporter::instance()), nullptr);
}

}  // namespace
}  // namespace tarnwell
