/*
 * Runs synchronisation steps through TraceFactory with small coroutine actions, then checks both
 * the list that comes back and the download result left on the trace. An action may yield one
 * result, a list of results or something else, and traced() waits for the outcome so that the
 * tests can compare a plain list. The attributes stay readable after the run, which is why each of
 * these tests holds on to its own trace. The NoOpTrace is also driven directly, to pin down how it
 * stores attributes.
 */
#include "core/analytics/trace_factory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "support/printers.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::finish;

using Result = Either<AnyFailure, int>;
using Results = std::vector<Result>;

Result success(int value) {
    return Right(value);
}
// The message travels through DBFailure and AnyFailure unchanged, so the tests can expect the same
// text after "fail: " in the trace.
Result failedResult(const QString& message) {
    return Left(AnyFailure(DBFailure(message)));
}

// The actions a synchronisation step may give the trace, each a free function: no captures.
[[nodiscard]] QCoro::Task<Result> single(Result result) {
    co_return result;
}
[[nodiscard]] QCoro::Task<Results> list(Results results) {
    co_return results;
}
[[nodiscard]] QCoro::Task<QString> text() {
    co_return QStringLiteral("done");
}
[[nodiscard]] QCoro::Task<Results> throwing() {
    throw std::runtime_error("step crashed");
    // Never reached, but its presence makes this function a coroutine. Without a co_return the
    // exception would leave the call itself, before there was a task to carry it.
    co_return Results{};
}

// A template, because the action's own return type decides how its outcome is treated. The caller
// keeps the shared trace and reads its attributes once finish has returned.
template <typename Action>
Results traced(const QString& name, Action action, const std::shared_ptr<NoOpTrace>& trace) {
    return finish(TraceFactory::traceSynchronisationDuration<int>(name, action, trace));
}

TEST(TraceFactoryTest, MaximumErrorMessageIsTheFirstNinetyCharacters) {
    const QString long200(200, QLatin1Char('x'));
    EXPECT_EQ(TraceFactory::getTraceMaximumErrorMessage(long200), long200.left(90));
    // The boundary case: a message of exactly 90 characters passes whole.
    EXPECT_EQ(TraceFactory::getTraceMaximumErrorMessage(long200.left(90)), long200.left(90));
    EXPECT_EQ(TraceFactory::getTraceMaximumErrorMessage(QStringLiteral("short")),
              QStringLiteral("short"));
    // QString compares null and empty as equal, so this holds for either.
    EXPECT_EQ(TraceFactory::getTraceMaximumErrorMessage({}), QString());
}

TEST(TraceFactoryTest, SingleResultComesBackAsAListOfOne) {
    // The cut at 90 falls among the first hundred letters, so no "b" may show. The prefix is not
    // counted: "fail: " plus 90 letters gives 96 characters.
    const QString long200 = QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('b'));
    struct Case {
        Result result;
        QString downloadResult;
    };
    const Case cases[] = {
        {success(3), QStringLiteral("success")},
        {failedResult(QStringLiteral("no table")), QStringLiteral("fail: no table")},
        {failedResult(long200), QStringLiteral("fail: ") + long200.left(90)},
    };
    for (const Case& c : cases) {
        auto trace = TraceFactory::create();
        // The lambda refers to the case by reference, which holds because the task is finished
        // before traced() returns.
        EXPECT_EQ(traced(
                      QStringLiteral("jobs"), [&c] { return single(c.result); }, trace),
                  Results{c.result});
        EXPECT_EQ(trace->attribute(TraceFactory::kDownloadResult), c.downloadResult);
        // The download result is the one attribute the factory writes; anything added to the trace
        // breaks this count.
        EXPECT_EQ(trace->attributes().size(), 1);
    }
}

TEST(TraceFactoryTest, ListComesBackUnchangedWithEveryFailureInOrder) {
    const QString m(95, QLatin1Char('m'));
    struct Case {
        const char* name;
        Results results;
        QString downloadResult;
    };
    // Each failure message gets a line break, then the joined text is cut to 90. "first" and
    // "second" make 13 characters and keep the final break. 89 letters and their break fill the
    // limit, so the "b" that follows is lost. An empty list holds no failure and counts as
    // success.
    const Case cases[] = {
        {"all succeed", {success(1), success(2), success(3)}, QStringLiteral("success")},
        {"empty", {}, QStringLiteral("success")},
        {"second fails, cut to 90",
         {success(1), failedResult(m), success(3)},
         QStringLiteral("fail: ") + m.left(90)},
        {"line break after each message",
         {failedResult(QStringLiteral("first")), success(2),
          failedResult(QStringLiteral("second"))},
         QStringLiteral("fail: first\nsecond\n")},
        {"break counts towards the 90",
         {failedResult(QString(89, QLatin1Char('a'))), failedResult(QStringLiteral("b"))},
         QStringLiteral("fail: ") + QString(89, QLatin1Char('a')) + QLatin1Char('\n')},
    };
    for (const Case& c : cases) {
        auto trace = TraceFactory::create();
        EXPECT_EQ(traced(
                      QStringLiteral("jobs"), [&c] { return list(c.results); }, trace),
                  c.results)
            << c.name;
        EXPECT_EQ(trace->attribute(TraceFactory::kDownloadResult), c.downloadResult) << c.name;
    }
}

TEST(TraceFactoryTest, OtherResultBecomesOneServiceFailure) {
    auto trace = TraceFactory::create();
    const Results results = traced(QStringLiteral("syncForms"), &text, trace);
    // Fatal, so that results[0] below is not read from an empty list.
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].isLeft());
    const AnyFailure& left = results[0].left();
    EXPECT_TRUE(left.is<ServiceFailure>());
    // The text starts with the trace name handed in, which tells the unsupported step apart from
    // others.
    EXPECT_EQ(left.message(), QStringLiteral("syncForms return type not supported"));
    EXPECT_EQ(left.detail(), QString());
    EXPECT_EQ(trace->attribute(TraceFactory::kDownloadResult),
              QStringLiteral("fail: syncForms return type not supported"));
}

TEST(TraceFactoryTest, ExceptionOfTheActionIsNotTurnedIntoAFailure) {
    auto trace = TraceFactory::create();
    EXPECT_THROW(traced(QStringLiteral("jobs"), &throwing, trace), std::runtime_error);
    // The exception passes out through the task before an outcome exists, so the trace claims
    // neither success nor failure.
    EXPECT_FALSE(trace->attributes().contains(TraceFactory::kDownloadResult));
}

TEST(NoOpTraceTest, KeepsTheLastValueOfEachAttribute) {
    NoOpTrace trace;
    EXPECT_TRUE(trace.attributes().isEmpty());
    trace.start();
    trace.putAttribute(QStringLiteral("a"), QStringLiteral("1"));
    trace.putAttribute(QStringLiteral("a"), QStringLiteral("2"));
    trace.putAttribute(QStringLiteral("b"), QStringLiteral("3"));
    trace.stop();
    EXPECT_EQ(trace.attribute(QStringLiteral("a")), QStringLiteral("2"));
    EXPECT_EQ(trace.attribute(QStringLiteral("b")), QStringLiteral("3"));
    // Three puts leave two attributes, since the second "a" replaces the first.
    EXPECT_EQ(trace.attributes().size(), 2);
    // Each trace starts empty.
    EXPECT_NE(TraceFactory::create(), TraceFactory::create());
    EXPECT_TRUE(TraceFactory::create()->attributes().isEmpty());
}

}  // namespace
}  // namespace tarnwell
