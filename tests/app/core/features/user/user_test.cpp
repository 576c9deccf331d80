/*
 * Checks how a User is read from JSON claims, how it is written back as JSON and text, and that
 * its id counts in equality. Reading is table-driven: each row pairs a JSON object with the user
 * it must give, or with nothing where reading must throw.
 */
#include "core/features/user/domain/entities/user.h"

#include <gtest/gtest.h>

#include "core/error/json_type_error.h"
#include "support/printers.h"

namespace tarnwell {

// Stays outside the unnamed namespace below: argument-dependent lookup searches the namespace of
// User itself and would not find it there.
inline void PrintTo(const User& user, std::ostream* out) {
    *out << user.toString().toStdString();
}

namespace {

TEST(UserTest, ReadsClaimsAndRefusesMembersOfTheWrongType) {
    const struct {
        Json json;
        // An empty value means that fromJson must throw JsonTypeError. A null or absent id is
        // accepted and gives a user without one, but an absent oid, a numeric name or the id "12"
        // as text is refused.
        std::optional<User> user;
    } cases[] = {
        {{{"id", 12.0}, {"oid", "o"}, {"name", "n"}}, User(12, "o", "n")},
        // The fraction is dropped, not rounded.
        {{{"id", 3.9}, {"oid", "o"}, {"name", "n"}}, User(3, "o", "n")},
        {{{"id", -3.9}, {"oid", "o"}, {"name", "n"}}, User(-3, "o", "n")},
        {{{"id", nullptr}, {"oid", "o"}, {"name", "n"}}, User(std::nullopt, "o", "n")},
        {{{"oid", "o"}, {"name", "n"}}, User(std::nullopt, "o", "n")},
        {{{"name", "n"}}, std::nullopt},
        {{{"oid", "o"}, {"name", 5}}, std::nullopt},
        {{{"id", "12"}, {"oid", "o"}, {"name", "n"}}, std::nullopt},
    };
    for (const auto& testCase : cases) {
        if (testCase.user) {
            EXPECT_EQ(User::fromJson(testCase.json), *testCase.user) << testCase.json;
        } else {
            EXPECT_THROW(User::fromJson(testCase.json), JsonTypeError) << testCase.json;
        }
    }
}

TEST(UserTest, FormsAndEquality) {
    const User stored(3, "o", "n");
    EXPECT_EQ(stored.toJson().dump(), R"({"id":3,"oid":"o","name":"n"})");
    EXPECT_EQ(User(std::nullopt, "o", "n").toJson().dump(), R"({"id":null,"oid":"o","name":"n"})");
    EXPECT_EQ(User(std::nullopt, "o", "n").toString(), "User(id: null, oid: o, name: n)");
    // The same account before and after it is stored are two values.
    EXPECT_NE(User(std::nullopt, "o", "n"), stored);
    EXPECT_NE(User(4, "o", "n"), stored);
}

}  // namespace
}  // namespace tarnwell
