/*
 * Throws random texts at the expression parser and evaluator to check that bad input ends in a
 * ParseError or a value, never in another exception. Each text is glued from language pieces,
 * parsed on its own to count the valid ones, then evaluated as a whole argument. The fixture's
 * registry holds answers that the pieces can name, so texts that do parse reach real lookups and
 * functions. Run time is bounded, so the number of texts tried depends on the machine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "quillmere/src/arg_processors/language/expression_parser.h"
#include "quillmere/src/arg_processors/language/parse_error.h"
#include "quillmere/src/models/option_selection.h"
#include "quillmere/src/registry/repeater_register.h"
#include "support/expression_fixture.h"

namespace quillmere {
namespace {

// Pieces of the language and of what definitions hold, glued at random: most results do not
// parse, and those that do are evaluated against answers of every kind.
const QStringList kPieces = {"(",           ")",
                             "[",           "]",
                             "{",           "}",
                             ",",           ".",
                             ":",           "?",
                             "??",          "+",
                             "-",           "*",
                             "/",           "~/",
                             "%",           "<<",
                             ">>",          "=",
                             "==",          "!=",
                             "<",           "<=",
                             "&&",          "||",
                             "&",           "|",
                             "^",           "!",
                             "~",           " ",
                             "0",           "7",
                             "2.5",         "0x1f",
                             "1e3",         ".5",
                             "'a'",         "\"b\\n\"",
                             "'",           "\\",
                             "true",        "null",
                             "this",        "q",
                             "n",           "list",
                             "map",         "w-12w",
                             "rep[0].x",    "$repeater.",
                             "IIF",         "SWITCH",
                             "MAX",         "MIN",
                             "Number",      "parseInt",
                             "asString",    "OPTIONVALUE",
                             "IFCONTAINS",  "REPEATERFILTER",
                             "REPEATERVAL", "COMPARE_D",
                             "COMPARE_T",   "DATETIME",
                             "TIMEOFDAY",   "negateBool",
                             "show_dialog", "'rep'",
                             "'x'",         "'q'",
                             "\n",          "#",
                             "${",          "é"};

// The registry is filled once per test and shared by all runs, so the evaluations work against the
// same answers.
class ExpressionParserFuzzTest : public testing::ExpressionFixture {
protected:
    // The answers differ in kind on purpose: a selection, a number, a list with an empty entry, a
    // map, a text under a hyphenated id and a repeater. The names must match those in the pieces,
    // or lookups would find nothing. The repeater lists instances 0 and 1 but only instance 0 has
    // a field x, so filters also meet an absent field.
    ExpressionParserFuzzTest() {
        registry->setValue("q", Value::of(OptionSelection("1", "One")));
        registry->setValue("n", 3);
        registry->setValue("list", ValueList{1, "2", Value(), 2.5});
        registry->setValue("map", ValueMap{{"value", "v"}, {"text", "t"}});
        registry->setValue("w-12w", "text");
        registry->setValue(RepeaterRegister::repeaterIndexesKey("rep"), ValueList{0, 1});
        registry->setValue("rep[0].x", true);
    }

    // Joins 0 to 24 pieces without separators, so neighbours can merge into new tokens: "0" and
    // "7" become "07". Zero pieces give an empty text, which is tested as well.
    QString randomText(std::mt19937& random) {
        std::uniform_int_distribution<int> length(0, 24);
        // Both bounds of this distribution are inclusive, hence the - 1 to stay within the list.
        std::uniform_int_distribution<qsizetype> piece(0, kPieces.size() - 1);
        QString text;
        for (int count = length(random); count > 0; --count) {
            text += kPieces[piece(random)];
        }
        return text;
    }
};

TEST_F(ExpressionParserFuzzTest, RandomTextsParseOrFailCleanlyAndNeverEscapeEvaluation) {
    // A fixed seed repeats the same texts on each run with the same standard library, so a failure
    // can be reproduced.
    std::mt19937 random(20261215);
    // A steady clock is used because changes to the system time cannot move it. Whichever comes
    // first, three seconds or 20000 texts, ends the loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int parsed = 0;
    int runs = 0;
    for (; runs < 20000 && std::chrono::steady_clock::now() < deadline; ++runs) {
        const QString text = randomText(random);
        // Only ParseError is caught. Anything else the parser throws leaves the test body and
        // fails the test.
        try {
            (void)ExpressionParser::parse(text);
            ++parsed;
        } catch (const ParseError&) {
        }
        // Evaluation is tried for texts that did not parse too, since those must also come back
        // without throwing. The assertion stops at the first offender and prints its text, which
        // is enough to replay it alone.
        ASSERT_NO_THROW((void)evaluate("${" + text + "}")) << text.toStdString();
    }
    // Guards the test itself: if no text parsed, the loop would pass without exercising
    // evaluation.
    EXPECT_GT(parsed, 0) << "the generator should reach the evaluator too";
    // Stored in the test report, where a drop in either count shows that the test covers less than
    // before.
    RecordProperty("runs", runs);
    RecordProperty("parsed", parsed);
}

}  // namespace
}  // namespace quillmere
