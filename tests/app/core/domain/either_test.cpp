/*
 * Checks the two-sided result type: folding, fallback values, reading a side directly, and
 * equality. The left side is mostly a type-erased failure, so the cases also show how different
 * failures print and compare once wrapped. Reading the absent side is expected to throw, and a
 * small helper turns that exception into text that a table can compare.
 */
#include "core/domain/either.h"

#include <gtest/gtest.h>

#include "core/error/any_failure.h"
#include "core/error/failures.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

using Result = Either<AnyFailure, int>;

// Returns a marker text when nothing is thrown, so a missing exception shows up as a plain
// mismatch with the expected message. An exception of another type is not caught here and fails
// the test through gtest.
QString thrownMessage(const std::function<void()>& body) {
    try {
        body();
    } catch (const Exception& exception) {
        return exception.message();
    }
    return QStringLiteral("<nothing thrown>");
}

TEST(EitherTest, FoldIsLeftAndGetOrElseFollowTheSide) {
    const Result left = Left(AnyFailure(DBFailure("Unknown database exception")));
    const Result right = Right(42);

    EXPECT_TRUE(left.isLeft());
    EXPECT_FALSE(right.isLeft());
    EXPECT_EQ(left.fold([](const AnyFailure& f) { return f.message(); },
                        [](int) { return QStringLiteral("right"); }),
              "Unknown database exception");
    // Both branches return int, as fold yields one type; the right branch turns 42 into 43, while
    // -1 would reveal that the wrong branch ran.
    EXPECT_EQ(right.fold([](const AnyFailure&) { return -1; }, [](int v) { return v + 1; }), 43);
    EXPECT_EQ(left.getOrElse([] { return 7; }), 7);
    EXPECT_EQ(right.getOrElse([] { return 7; }), 42);
}

TEST(EitherTest, ReadingTheWrongSideThrowsWithTheOtherSidesTextForm) {
    struct Case {
        const char* name;
        std::function<void()> read;
        const char* message;
    };
    const Either<AnyFailure, QString> apiLeft =
        Left(AnyFailure(ApiFailure("Get failed", "x", 404)));
    const Either<AnyFailure, QString> formLeft = Left(
        AnyFailure(FormValidationFailure("Kindly review and address the errors in the form.")));
    const Either<AnyFailure, int> numberRight = Right(12);
    const Either<AnyFailure, Unit> emptyRight = Right();
    // The lambdas capture the values above by reference, so those must outlive this table. An
    // ApiFailure is quoted by its type name, a form failure by its message, and an empty Right as
    // ().
    const Case cases[] = {
        {"api failure", [&] { apiLeft.right(); },
         "Expected a Right value but got a Left value: ApiFailure"},
        {"form validation", [&] { formLeft.right(); },
         "Expected a Right value but got a Left value: Kindly review and address the errors in "
         "the form."},
        {"number", [&] { numberRight.left(); }, "Expected a Left value but got a Right value: 12"},
        {"no content", [&] { emptyRight.left(); },
         "Expected a Left value but got a Right value: ()"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(thrownMessage(c.read), c.message) << c.name;
    }
}

TEST(EitherTest, ReadingTheRightSideGivesItsValue) {
    const Either<AnyFailure, QString> right = Right(QStringLiteral("done"));
    const Either<AnyFailure, QString> left = Left(AnyFailure(ServiceFailure("Download failed")));
    EXPECT_EQ(right.right(), "done");
    EXPECT_EQ(left.left(), ServiceFailure("Download failed"));
}

// The two ApiFailures differ in their last argument, 1 against 2, and still compare equal.
// Failures with the same message but different types do not.
TEST(EitherTest, EqualWhenSameSideAndEqualValue) {
    EXPECT_EQ(Result(Left(AnyFailure(ApiFailure("a", "", 1)))),
              Result(Left(AnyFailure(ApiFailure("a", "", 2)))));
    EXPECT_NE(Result(Left(AnyFailure(ApiFailure("a")))), Result(Left(AnyFailure(DBFailure("a")))));
    EXPECT_EQ(Result(Right(1)), Result(Right(1)));
    EXPECT_NE(Result(Right(1)), Result(Right(2)));
}

}  // namespace
}  // namespace tarnwell
