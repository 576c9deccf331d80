/*
 * Checks the typed readers that take one member out of a JSON object: the required ones, which
 * refuse null and missing members, and the optional ones, which give no value for them. Each test
 * hands expectCases a table of JSON texts and a lambda that wraps one reader's result in a common
 * variant. Every row is parsed into a small object, read once, and compared with either the
 * expected value or words from the error.
 */
#include "core/utils/json_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "core/error/json_type_error.h"
#include "support/printers.h"
#include "time_zone.h"

namespace tarnwell::testing {

namespace {

// One member read by one reader: what it gives, or the words its error must hold.
struct ReaderCase {
    const char* member;  // the JSON text of the object's member "v", or "" for none
    // Variants are equal only when they hold the same alternative, so a reader that gave the
    // double 7.0 where the integer 7 is expected would fail the row.
    std::variant<std::int64_t, double, QString, bool, std::monostate> expected;
    // When this is set, the row expects a JsonTypeError and the expected value is ignored; such
    // rows pass {} there, which is merely the integer zero.
    const char* error = nullptr;
};

// The text is pasted in unquoted, so "7.9" becomes {"v": 7.9} and a JSON string must bring its own
// escaped quotes. Empty text gives {}, the object without the member.
Json objectWith(const char* member) {
    return Json::parse(std::string("{") + (*member ? std::string("\"v\": ") + member : "") + "}");
}

template <typename Read>
void expectCases(const std::vector<ReaderCase>& cases, Read read) {
    for (const ReaderCase& readerCase : cases) {
        // Names the row in a failure message, since every row runs through the same checks.
        SCOPED_TRACE(readerCase.member);
        const Json object = objectWith(readerCase.member);
        if (readerCase.error) {
            try {
                read(object);
                ADD_FAILURE() << "read without an error";
            } catch (const JsonTypeError& error) {
                EXPECT_NE(std::string(error.what()).find(readerCase.error), std::string::npos)
                    << error.what();
                // Besides the reason, the message must name the member in quotes, so that a reader
                // of the error knows which one was wrong.
                EXPECT_NE(std::string(error.what()).find("\"v\""), std::string::npos);
            }
            continue;
        }
        EXPECT_EQ(read(object), readerCase.expected);
    }
}

using Expected = decltype(ReaderCase::expected);
// No value.
constexpr std::monostate kNone;

// The fraction is dropped, so 7.9 gives 7 and -7.9 gives -7, where rounding down would give -8.
// The limits of a signed 64-bit integer are still read, but 9223372036854775808, one above the
// largest, is an error rather than a negative number. Floats out of range, such as 1e19, fail in
// the same way.
TEST(JsonReaderTest, RequiredIntegersTruncateTowardZeroAndNeverWrap) {
    expectCases(
        {
            {"7", std::int64_t{7}},
            {"7.0", std::int64_t{7}},
            {"7.9", std::int64_t{7}},
            {"-7.9", std::int64_t{-7}},
            {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
            {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
            {"9223372036854775808", {}, "within 64 bits"},
            {"18446744073709551615", {}, "within 64 bits"},
            {"1e19", {}, "within 64 bits"},
            {"-9.3e18", {}, "within 64 bits"},
            {"\"12\"", {}, "a number"},
            {"true", {}, "a number"},
            {"null", {}, "a number"},
            {"", {}, "a number"},
        },
        [](const Json& object) { return Expected(json::requireInteger(object, "v")); });
}

TEST(JsonReaderTest, OptionalValuesAreNoneForNullOrMissingAndRefuseOtherKinds) {
    const auto integer = [](const Json& object) -> Expected {
        const auto value = json::integerOrNull(object, "v");
        return value ? Expected(*value) : Expected(kNone);
    };
    // Null and a missing member give the same result here, but a member of the wrong kind is still
    // an error: "41" in quotes is not converted.
    expectCases({{"null", kNone},
                 {"", kNone},
                 {"41.9", std::int64_t{41}},
                 {"\"41\"", {}, "a number"},
                 {"{}", {}, "a number"}},
                integer);
    const auto real = [](const Json& object) -> Expected {
        const auto value = json::numberOrNull(object, "v");
        return value ? Expected(*value) : Expected(kNone);
    };
    expectCases({{"5", 5.0}, {"-36.5", -36.5}, {"null", kNone}, {"\"5\"", {}, "a number"}}, real);
    const auto text = [](const Json& object) -> Expected {
        const auto value = json::stringOrNull(object, "v");
        return value ? Expected(*value) : Expected(kNone);
    };
    // Empty text is a value and not the same as null. The expected literal is split after \x01
    // because a hexadecimal escape takes every hex digit that follows, and the b would otherwise
    // become part of it.
    expectCases({{"\"\"", QString()},
                 {"\"a\\u0001b\"", QStringLiteral("a\x01"
                                                  "b")},
                 {"null", kNone},
                 {"5", {}, "a text"},
                 {"{\"type\": \"Point\"}", {}, "a text"}},
                text);
    const auto flag = [](const Json& object) -> Expected {
        const auto value = json::boolOrNull(object, "v");
        return value ? Expected(*value) : Expected(kNone);
    };
    // Neither the number 1 nor the text "true" stands for a boolean.
    expectCases({{"true", true},
                 {"false", false},
                 {"null", kNone},
                 {"1", {}, "a boolean"},
                 {"\"true\"", {}, "a boolean"}},
                flag);
}

TEST(JsonReaderTest, RequiredRealsTextsAndBooleansTakeOnlyTheirKind) {
    // A whole number such as 120 is accepted where a real is asked for and arrives as the double
    // 120.0.
    expectCases(
        {{"120", 120.0}, {"12.5", 12.5}, {"null", {}, "a number"}, {"\"12\"", {}, "a number"}},
        [](const Json& object) { return Expected(json::requireNumber(object, "v")); });
    expectCases({{"\"Reserve\"", QStringLiteral("Reserve")},
                 {"\"\"", QString()},
                 {"null", {}, "a text"},
                 {"", {}, "a text"},
                 {"3", {}, "a text"}},
                [](const Json& object) { return Expected(json::requireString(object, "v")); });
    expectCases({{"false", false},
                 {"0", {}, "a boolean"},
                 {"null", {}, "a boolean"},
                 {"", {}, "a boolean"}},
                [](const Json& object) { return Expected(json::requireBool(object, "v")); });
}

TEST(JsonReaderTest, IsoDatesAreInstantsWithAZoneAndLocalTimeWithout) {
    for (const char* zone : {kAuckland, kNewYork}) {
        SCOPED_TRACE(zone);
        // Pinned before the table is built, because the expected local times in it are worked out
        // by DateTime::local in each round.
        ScopedTimeZone pinned(zone);
        const auto date = [](const Json& object) -> Expected {
            const auto value = json::isoDateTimeOrNull(object, "v");
            return value ? Expected(value->toIso8601String()) : Expected(kNone);
        };
        // A text with a zone is compared as UTC: 10:15:00.5 at +13:00 is 21:15:00.500 on the day
        // before, which is 29 February in the leap year 2024. A date alone means local midnight.
        // The refused texts include a day that does not exist, 30 February, and a date with a zone
        // but no time.
        expectCases(
            {
                {"\"2024-03-01\"", DateTime::local(2024, 3, 1).toIso8601String()},
                {"\"2024-03-01T10:15:00Z\"", QStringLiteral("2024-03-01T10:15:00.000Z")},
                {"\"2024-03-01 10:15:00.5+13:00\"", QStringLiteral("2024-02-29T21:15:00.500Z")},
                {"\"2024-03-01T10:15\"", DateTime::local(2024, 3, 1, 10, 15).toIso8601String()},
                {"null", kNone},
                {"", kNone},
                {"\"01/03/2024\"", {}, "ISO-8601"},
                {"\"\"", {}, "ISO-8601"},
                {"\"20240301\"", {}, "ISO-8601"},
                {"\"2024-03-01Z\"", {}, "ISO-8601"},
                {"\"2024-02-30\"", {}, "ISO-8601"},
                {"20240301", {}, "a text"},
            },
            date);
    }
}

}  // namespace

}  // namespace tarnwell::testing
