/*
 * Checks how failure values compare, hash, print and keep their class once wrapped in AnyFailure.
 * A table of factories feeds one parameterised fixture, so the same three checks run against each
 * class in the table, and the plain tests after it cover defaults, the status code and use in a
 * hashed set. A class absent from the table gets none of the parameterised checks, so a new
 * failure class needs its own row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <unordered_set>

#include "core/error/any_failure.h"
#include "core/error/failures.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

// Each failure class, built from a message and a detail.
struct FailureClass {
    const char* name;
    // Returns the AnyFailure wrapper rather than the class itself, so that factories for different
    // types fit one signature and one array.
    std::function<AnyFailure(QString, QString)> make;
};

const FailureClass kClasses[] = {
    {"ApiFailure",
     [](QString m, QString d) {
         return AnyFailure(ApiFailure(m, d));
     }},
    {"DBFailure",
     [](QString m, QString d) {
         return AnyFailure(DBFailure(m, d));
     }},
    {"ServiceFailure",
     [](QString m, QString d) {
         return AnyFailure(ServiceFailure(m, d));
     }},
    {"TransactionFailure",
     [](QString m, QString d) {
         return AnyFailure(TransactionFailure(m, d));
     }},
    {"FormEngineFailure",
     [](QString m, QString d) {
         return AnyFailure(FormEngineFailure(m, d));
     }},
    {"FormValidationFailure",
     [](QString m, QString d) {
         return AnyFailure(FormValidationFailure(m, d));
     }},
    {"DeSerializationFailure",
     [](QString m, QString d) {
         return AnyFailure(DeSerializationFailure(m, d));
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// FailureClass.
void PrintTo(const FailureClass& c, std::ostream* stream) {
    *stream << c.name;
}

class FailureClassTest : public ::testing::TestWithParam<FailureClass> {};

TEST_P(FailureClassTest, EqualByMessageAndDetailWithinTheClass) {
    const auto& make = GetParam().make;
    const AnyFailure failure = make("Insert failed", "Status code 409");

    EXPECT_EQ(failure, make("Insert failed", "Status code 409"));
    // Equal values must hash alike, or an unordered container could hold both of them.
    EXPECT_EQ(std::hash<AnyFailure>{}(failure),
              std::hash<AnyFailure>{}(make("Insert failed", "Status code 409")));
    EXPECT_NE(failure, make("Update failed", "Status code 409"));
    EXPECT_NE(failure, make("Insert failed", "Status code 500"));
    EXPECT_NE(failure, make("Insert failed", ""));
}

TEST_P(FailureClassTest, NeverEqualToAnotherClassWithTheSameFields) {
    const AnyFailure failure = GetParam().make("Same", "same");
    for (const FailureClass& other : kClasses) {
        // The table also holds the class under test, whose failure would be equal, so that row is
        // skipped by name.
        if (QLatin1String(other.name) != QLatin1String(GetParam().name)) {
            EXPECT_NE(failure, other.make("Same", "same")) << other.name;
        }
    }
}

TEST_P(FailureClassTest, TextFormIsTheClassNameExceptForFormValidation) {
    const AnyFailure failure = GetParam().make("Kindly review the form.", "detail");
    // A form validation failure prints its message, while the other classes print their class name
    // and leave the message to message().
    const QString expected = QLatin1String(GetParam().name) == "FormValidationFailure"
                                 ? QStringLiteral("Kindly review the form.")
                                 : QString::fromLatin1(GetParam().name);
    EXPECT_EQ(failure.toString(), expected);
    EXPECT_STREQ(failure->className(), GetParam().name);
    EXPECT_EQ(failure.message(), "Kindly review the form.");
}

// The class name becomes the test's suffix, as in AllClasses/FailureClassTest.<test>/DBFailure.
// GoogleTest wants suffixes that are unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllClasses, FailureClassTest, ::testing::ValuesIn(kClasses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FailureTest, DetailDefaultsToEmptyText) {
    const DBFailure failure("Unknown database exception");
    EXPECT_EQ(failure.detail(), QString());
    EXPECT_EQ(failure, DBFailure("Unknown database exception", ""));
}

TEST(FailureTest, StatusCodeTakesNoPartInEqualityOrHash) {
    const ApiFailure withCode("Registration failed.", "Status code 404", 404);
    const ApiFailure otherCode("Registration failed.", "Status code 404", 500);
    const ApiFailure noCode("Registration failed.", "Status code 404");

    EXPECT_EQ(withCode, otherCode);
    EXPECT_EQ(withCode, noCode);
    EXPECT_EQ(withCode.hash(), noCode.hash());
    EXPECT_EQ(withCode.statusCode(), 404);
    EXPECT_EQ(noCode.statusCode(), std::nullopt);
}

TEST(FailureTest, AnyFailureKeepsTheClassAndItsAddedFields) {
    const AnyFailure failure = ApiFailure("Get failed", "", 503);

    EXPECT_TRUE(failure.is<ApiFailure>());
    EXPECT_FALSE(failure.is<DBFailure>());
    ASSERT_NE(failure.as<ApiFailure>(), nullptr);
    EXPECT_EQ(failure.as<ApiFailure>()->statusCode(), 503);
    EXPECT_EQ(failure.as<DBFailure>(), nullptr);
    // Equal although one side carries 503 and the other no code, and although one detail is given
    // as "" and the other left to its default.
    EXPECT_EQ(failure, ApiFailure("Get failed"));
}

TEST(FailureTest, EqualFailuresCollapseInHashedSets) {
    std::unordered_set<AnyFailure> failures{
        AnyFailure(ApiFailure("a", "b", 1)), AnyFailure(ApiFailure("a", "b", 2)),
        AnyFailure(DBFailure("a", "b")), AnyFailure(ApiFailure("a", "c"))};
    // Four go in and three stay: the two ApiFailures with codes 1 and 2 are equal, DBFailure
    // differs by class and the last one by its detail "c".
    EXPECT_EQ(failures.size(), 3u);
}

}  // namespace
}  // namespace tarnwell
