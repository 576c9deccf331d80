/*
 * Checks how a use case turns the Right or Left answer of its call into a plain value or an
 * exception. A fake use case returns a preset answer, and the tests run both getters on it: the
 * optional form may give nothing, the required form must give a value. On a Left without a failure
 * function, one crash report is made and CustomException is thrown; with a failure function, that
 * function runs instead and nothing is reported.
 */
#include "core/domain/usecases/use_case.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <optional>

#include "core/domain/usecases/no_params.h"
#include "core/domain/usecases/single_entity_params.h"
#include "core/error/db_exception.h"
#include "core/error/failures.h"
#include "support/fake_crash_reporter.h"
#include "support/printers.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::FakeCrashReporter;
using testing::finish;

// Answers every call with the result it was given, and counts the calls.
template <typename Type, typename Params = NoParams>
class FixedUseCase : public UseCase<Type, Params> {
public:
    using Result = typename UseCase<Type, Params>::Result;

    explicit FixedUseCase(Result result) : result_(std::move(result)) {}

    // The parameters are taken by value, so they live in the coroutine's own frame and do not
    // depend on the caller's object.
    [[nodiscard]] QCoro::Task<Result> call(Params params) override {
        lastParams = params;
        ++calls;
        // A copy: QCoro moves from an lvalue that is co_returned.
        Result result = result_;
        co_return result;
    }

    // Empty until the first call, so a test can tell "not called" from "called with default
    // parameters".
    std::optional<Params> lastParams;
    int calls = 0;

private:
    // Must survive each call unchanged, because several tests run both getters on the same use
    // case.
    Result result_;
};

const AnyFailure kFailure = DBFailure(QStringLiteral("Unknown database exception"), "detail");

class UseCaseTest : public ::testing::Test {
protected:
    // No use case is handed this reporter, yet their reports are read from it. The fixture is
    // rebuilt for each test, so reports do not carry over.
    FakeCrashReporter reporter;
};

TEST_F(UseCaseTest, RightGivesItsValueWithoutReports) {
    FixedUseCase<QString> useCase(Right(QStringLiteral("tenant")));

    EXPECT_EQ(finish(useCase.getOptionalParsedResult(NoParams{})), "tenant");
    EXPECT_EQ(finish(useCase.getParsedResult(NoParams{})), "tenant");
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(UseCaseTest, LeftWithoutFailureFunctionReportsOnceAndThrowsCustomException) {
    FixedUseCase<QString> optionalUseCase(Left(kFailure));
    EXPECT_THROW(finish(optionalUseCase.getOptionalParsedResult(NoParams{})), CustomException);
    // An ASSERT, because the next lines index the first report and must not run on an empty list.
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].error, "Get parsed result failed.");
    EXPECT_EQ(reporter.reports[0].stackTrace, QString());

    // Cleared so that the count of 1 below belongs to the required form alone.
    reporter.reports.clear();
    FixedUseCase<QString> useCase(Left(kFailure));
    EXPECT_THROW(finish(useCase.getParsedResult(NoParams{})), CustomException);
    EXPECT_EQ(reporter.reports.size(), 1u);
}

TEST_F(UseCaseTest, LeftWithFailureFunctionCallsItInsteadOfReporting) {
    FixedUseCase<QString> useCase(Left(kFailure));
    int failureCalls = 0;
    // Returns normally, which leaves the getter without a value; the throwing variant further down
    // covers the other way such a function can end.
    const FailureFunction returns = [&failureCalls] {
        ++failureCalls;
    };

    EXPECT_EQ(finish(useCase.getOptionalParsedResult(NoParams{}, returns)), std::nullopt);
    EXPECT_EQ(failureCalls, 1);
    // Nothing is not a result: the required form fails, and not with a layer exception.
    EXPECT_THROW(finish(useCase.getParsedResult(NoParams{}, returns)), std::logic_error);
    EXPECT_EQ(failureCalls, 2);
    EXPECT_TRUE(reporter.reports.empty());

    const FailureFunction throws = [] {
        throw DBException();
    };
    // An exception from the failure function reaches the caller as it is, not wrapped in
    // CustomException.
    EXPECT_THROW(finish(useCase.getOptionalParsedResult(NoParams{}, throws)), DBException);
    EXPECT_THROW(finish(useCase.getParsedResult(NoParams{}, throws)), DBException);
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(UseCaseTest, RightHoldingNothingFailsOnlyTheRequiredForm) {
    FixedUseCase<std::optional<int>> optionalValue(Right(std::optional<int>()));
    const std::optional<std::optional<int>> optionalResult =
        finish(optionalValue.getOptionalParsedResult(NoParams{}));
    // Accepts nothing at either level: no outer value, or an outer value that holds an empty inner
    // one.
    EXPECT_FALSE(optionalResult && *optionalResult);
    EXPECT_THROW(finish(optionalValue.getParsedResult(NoParams{})), std::logic_error);

    // A null pointer counts as nothing, just like an empty optional.
    FixedUseCase<const int*> pointer(Right(static_cast<const int*>(nullptr)));
    EXPECT_THROW(finish(pointer.getParsedResult(NoParams{})), std::logic_error);

    FixedUseCase<Unit> noContent(Right());
    // Unit is a valid answer for the optional form, but the required form treats it as no content
    // and fails.
    EXPECT_EQ(finish(noContent.getOptionalParsedResult(NoParams{})), unit);
    EXPECT_THROW(finish(noContent.getParsedResult(NoParams{})), std::logic_error);

    // Zero is a value: presence decides, not whether the number is truthy.
    FixedUseCase<std::optional<int>> present(Right(std::optional<int>(0)));
    EXPECT_EQ(finish(present.getParsedResult(NoParams{})), 0);
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(UseCaseTest, ParametersReachTheCall) {
    using Params = SingleEntityParams<QString>;
    FixedUseCase<int, Params> useCase(Right(1));
    const QString entity = QStringLiteral("registration");

    finish(useCase.getParsedResult(Params{entity}));
    EXPECT_EQ(useCase.lastParams, Params{entity});
    // The getter must run the call exactly once, since a second run would repeat its effects.
    EXPECT_EQ(useCase.calls, 1);
}

TEST(UseCaseParamsTest, EqualityFollowsTheEntity) {
    EXPECT_EQ(NoParams{}, NoParams{});
    EXPECT_EQ(SingleEntityParams<int>{3}, SingleEntityParams<int>{3});
    EXPECT_NE(SingleEntityParams<int>{3}, SingleEntityParams<int>{4});
}

}  // namespace
}  // namespace tarnwell
