/*
 * Checks how date expressions such as #TODAY# and time expressions such as #_NOW_# are turned into
 * values, and which texts are left alone. The two processors are run directly with a clock frozen
 * at a chosen moment, so every expected value can be worked out by hand. One test sends the same
 * kinds of input through the engine's whole chain instead, to show that plain texts pass it
 * unchanged. The strict readers for clock and date texts are tested apart from the expressions,
 * because they answer with nothing where an expression falls back to the clock.
 */
#include <gtest/gtest.h>

#include "quillmere/src/arg_processors/date_expression_arg_processor.h"
#include "quillmere/src/arg_processors/ov_arg_processors.h"
#include "quillmere/src/arg_processors/time_expression_arg_processor.h"
#include "quillmere/src/functions/engine_function_table.h"
#include "support/printers.h"
#include "support/registry_fixture.h"

namespace quillmere {
namespace {

// The moment is captured by value, so the returned clock stays valid after this call ends and
// gives the same answer however often a processor asks.
Clock fixedAt(DateTime now) {
    return [now] {
        return now;
    };
}

class DateTimeArgProcessorsTest : public testing::RegistryFixture {
protected:
    // Calls the processor directly, without the engine's chain, so a result can only come from
    // this one processor. No listen set is passed, and only the value is kept.
    Value dateArgument(const QString& text, DateTime now) {
        return DateExpressionArgProcessor(fixedAt(now))
            .process(*registry, text, std::nullopt)
            .value;
    }
    Value timeArgument(const QString& text, DateTime now) {
        return TimeExpressionArgProcessor(fixedAt(now))
            .process(*registry, text, std::nullopt)
            .value;
    }
};

// Covers both kinds of result: years and days land on midnight, while minutes and seconds keep the
// time of day. Input that cannot be used yields the clock's moment, not an error.
TEST_F(DateTimeArgProcessorsTest, EvaluatesDateExpressionsAgainstTheClock) {
    struct Case {
        const char* text;
        DateTime now;
        DateTime expected;
    };
    const DateTime afternoon = DateTime::local(2024, 3, 1, 14, 30, 5, 250);
    // Worked cases: #1Y# needs no sign and drops 14:30, giving midnight a year later. 75 minutes
    // after 10:00 is 11:15. 30 seconds before 00:00:10 crosses midnight into 29 February, as 2024
    // is a leap year. An unreadable date and a day count too large to add both give the current
    // moment, milliseconds included.
    const std::vector<Case> cases = {
        {"#NOW#", afternoon, afternoon},
        {"#TODAYNOW#", afternoon, afternoon},
        {"#1Y#", afternoon, DateTime::local(2025, 3, 1)},
        {"#+75N#", DateTime::local(2024, 3, 1, 10, 0), DateTime::local(2024, 3, 1, 11, 15)},
        {"#-30S#", DateTime::local(2024, 3, 1, 0, 0, 10), DateTime::local(2024, 2, 29, 23, 59, 40)},
        {"#2024-01-05#", afternoon, DateTime::local(2024, 1, 5)},
        {"#not a date#", afternoon, afternoon},
        {"#+999999999D#", afternoon, afternoon},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(dateArgument(each.text, each.now), each.expected) << each.text;
    }
}

// Minutes are shifted without borrowing from the hour, so callers must expect a TimeOfDay outside
// the usual range.
TEST_F(DateTimeArgProcessorsTest, EvaluatesTimeExpressionsWithoutBringingThemIntoRange) {
    struct Case {
        const char* text;
        DateTime now;
        TimeOfDay expected;
    };
    // At 10:05, minus 15 minutes gives hour 10 and minute 5 - 15 = -10, not 9:50. A word that is
    // no time, such as "later", falls back to the clock.
    const std::vector<Case> cases = {
        {"#_-15N_#", DateTime::local(2024, 3, 1, 10, 5), TimeOfDay(10, -10)},
        {"#_NOW_#", DateTime::local(2024, 3, 1, 8, 7), TimeOfDay(8, 7)},
        {"#_09:30_#", DateTime::local(2024, 3, 1, 8, 7), TimeOfDay(9, 30)},
        {"#_later_#", DateTime::local(2024, 3, 1, 8, 7), TimeOfDay(8, 7)},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(timeArgument(each.text, each.now), Value(each.expected)) << each.text;
    }
}

// Option values, captions and defaults that look like times or dates stay texts; only the
// expressions, and the readers of values that expect a time or a date, convert.
TEST_F(DateTimeArgProcessorsTest, TextsThatMerelyLookLikeTimesOrDatesStayTexts) {
    // The full engine chain is needed here: a single processor could leave a text alone while
    // another one in the chain converts it.
    auto engine = std::make_shared<OvJsonWidgetRegistry>(
        OvArgProcessors::engine(fixedAt(DateTime::local(2024, 3, 1, 14, 30))),
        EngineBuilders::table(), EngineFunctionTable::table());
    for (const char* text : {"09:00", "20001231", "2024-01-05T10:00:00Z"}) {
        EXPECT_EQ(engine->processArgs(Value(text), std::nullopt).value, Value(text)) << text;
    }
    // The map has the shape of an option. Its entries must survive as well, or a stored value such
    // as "09:00" would no longer equal the answer it is compared with.
    const ValueMap option{{"value", "09:00"}, {"caption", "20001231"}};
    EXPECT_EQ(engine->processArgs(option, std::nullopt).value, Value(option));
    // Contrast to the texts above: the marks around the word make it an expression, and the 14:30
    // of the clock is dropped.
    EXPECT_EQ(engine->processArgs(Value("#TODAY#"), std::nullopt).value,
              Value(DateTime::local(2024, 3, 1)));
    EXPECT_EQ(engine->processArgs(Value(TimeOfDay(9, 0)), std::nullopt).value,
              Value(TimeOfDay(9, 0)));

    // The reader wants two digits for the hour and an hour within the day. That is stricter than
    // the expressions, whose results may leave the range.
    EXPECT_EQ(TimeExpressionArgProcessor::readClockText("09:30"), TimeOfDay(9, 30));
    EXPECT_EQ(TimeExpressionArgProcessor::readClockText("9:30"), std::nullopt);
    EXPECT_EQ(TimeExpressionArgProcessor::readClockText("25:00"), std::nullopt);
    EXPECT_EQ(DateExpressionArgProcessor::readDateText("2024-01-05"), DateTime::local(2024, 1, 5));
    EXPECT_EQ(DateExpressionArgProcessor::readDateText("20240105"), DateTime::local(2024, 1, 5));
    // A well-formed date is still refused when its year lies too far out. 1750 and 2300 are both
    // beyond what the reader takes.
    EXPECT_EQ(DateExpressionArgProcessor::readDateText("1750-01-01"), std::nullopt);
    EXPECT_EQ(DateExpressionArgProcessor::readDateText("2300-01-01"), std::nullopt);
}

// The default clock is enough, since only the listen sets are looked at. A given set comes back
// with its names, and without one the result holds an empty set.
TEST_F(DateTimeArgProcessorsTest, ProcessedArgumentsKeepAGivenListenSet) {
    const ListenVariables given{"q"};
    const ProcessedArg date = DateExpressionArgProcessor().process(*registry, "#TODAY#", given);
    EXPECT_TRUE(date.listenVariables.contains("q"));
    const ProcessedArg time =
        TimeExpressionArgProcessor().process(*registry, "#_NOW_#", std::nullopt);
    EXPECT_TRUE(time.listenVariables.isEmpty());
}

}  // namespace
}  // namespace quillmere
