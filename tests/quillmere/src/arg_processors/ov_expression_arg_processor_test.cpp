/*
 * Checks how ${...} expressions become values, what they leave in the registry's records and which
 * names they report as listen variables. Most tests evaluate through the fixture's registry, so
 * translation, parsing and evaluation run together. Three outcomes are kept apart: a text that
 * does not parse comes back unchanged and unrecorded, an unknown function gives none and joins the
 * null records, and a failure gives none and joins the exceptions. Records last as long as their
 * registry and hold an expression once, so tests that count them depend on what was evaluated
 * before.
 */
#include "quillmere/src/arg_processors/ov_expression_arg_processor.h"

#include <gtest/gtest.h>

#include "quillmere/src/arg_processors/language/expression_limits.h"
#include "quillmere/src/arg_processors/ov_arg_processors.h"
#include "quillmere/src/functions/engine_function_table.h"
#include "quillmere/src/models/option_selection.h"
#include "quillmere/src/registry/repeater_register.h"
#include "support/expression_fixture.h"
#include "support/printers.h"

namespace quillmere {
namespace {

using testing::deliverEvents;
using testing::EventRecorder;

class OvExpressionArgProcessorTest : public testing::ExpressionFixture {};

// An afternoon time, so that a result cut to midnight differs visibly from the clock.
const DateTime kNow = DateTime::local(2024, 3, 1, 14, 30);

// One row of the table below. Rows name just the fields they need. Both record lists default to
// empty and are compared for every row, so a row that leaves them out also demands that nothing
// was recorded.
struct EdgeCase {
    const char* name;
    QString argument;
    Value expected;
    ValueMap answers = {};
    DateTime now = kNow;
    // What the evaluation leaves in "~#evaluatedToNull" and "~#evaluationException".
    std::vector<QString> nullRecords = {};
    std::vector<QString> failureRecords = {};
};

// Every edge case of argument processing, each against its own answers and clock, through the
// engine's whole chain of processors.
TEST_F(OvExpressionArgProcessorTest, ProcessesEveryEdgeCaseOfArguments) {
    // A selection with value "A" and text "Apple". The hyphenated id row compares it with 'A',
    // which holds only if the selection is reduced to its value.
    const Value apple = Value::of(OptionSelection("A", "Apple"));
    // Some results need working out. One month after 31 January 2024 is 31 February, which runs
    // over the 29 days to 2 March. Two hours after 23:10 is 25:10, since hours do not wrap.
    // Seconds are carried into minutes by cutting towards zero: 30 + 90 = 120 adds two minutes to
    // 10:20, while 30 - 45 = -15 takes none away. Comparing an absent value with null gives false,
    // and an absent number counts as 0.
    const std::vector<EdgeCase> cases = {
        {.name = "whitespace around the expression", .argument = "${ 1 + 2 }", .expected = 3},
        {.name = "the pattern must cover the whole text",
         .argument = "${a} items",
         .expected = "${a} items"},
        {.name = "a == null without a value", .argument = "${a == null}", .expected = false},
        {.name = "a == null with a value",
         .argument = "${a == null}",
         .expected = false,
         .answers = {{"a", "x"}}},
        {.name = "?? without a value", .argument = "${a ?? 'x'}", .expected = "x"},
        {.name = "?? with a value",
         .argument = "${a ?? 'x'}",
         .expected = "y",
         .answers = {{"a", "y"}}},
        {.name = "division by zero", .argument = "${x / 0}", .expected = 0, .answers = {{"x", 4}}},
        {.name = "product with an absent factor",
         .argument = "${x * y}",
         .expected = 0,
         .answers = {{"x", 4}}},
        {.name = "sum with an absent term",
         .argument = "${x + y}",
         .expected = 4,
         .answers = {{"x", 4}}},
        {.name = "difference without the left",
         .argument = "${x - y}",
         .expected = -3,
         .answers = {{"y", 3}}},
        {.name = "|| evaluates its right even when the left is true",
         .argument = "${flag || other}",
         .expected = true,
         .answers = {{"flag", true}}},
        {.name = "a hyphenated id is an entry reduced to its option value",
         .argument = "${w-12w == 'A'}",
         .expected = true,
         .answers = {{"w-12w", apple}}},
        {.name = "quoted ids stay as written",
         .argument = "${REPEATERVAL('rep-1a', 'q-2b')}",
         .expected = ValueList{7},
         .answers = {{RepeaterRegister::repeaterIndexesKey("rep-1a"), ValueList{0}},
                     {"rep-1a[0].q-2b", 7}}},
        {.name = "x-10 is the entry of that name",
         .argument = "${x-10}",
         .expected = 7,
         .answers = {{"x-10", 7}, {"x", 15}}},
        {.name = "x - 10 subtracts",
         .argument = "${x - 10}",
         .expected = 5,
         .answers = {{"x-10", 7}, {"x", 15}}},
        {.name = "a repeater path reads the instance's field",
         .argument = "${rep[1].qty * 2}",
         .expected = 8,
         .answers = {{"rep[1].qty", 4}}},
        {.name = "an unknown function gives none and is recorded",
         .argument = "${FOO(a)}",
         .expected = Value(),
         .nullRecords = {"FOO(a)"}},
        {.name = "a failure gives none and is recorded",
         .argument = "${parseInt('abc')}",
         .expected = Value(),
         .failureRecords = {"parseInt('abc')"}},
        {.name = "a text that does not parse stays", .argument = "${1 +}", .expected = "${1 +}"},
        {.name = "#TODAY#", .argument = "#TODAY#", .expected = DateTime::local(2024, 3, 1)},
        {.name = "#-1D# on 1 March 2024",
         .argument = "#-1D#",
         .expected = DateTime::local(2024, 2, 29)},
        {.name = "#+1M# on 31 January 2024",
         .argument = "#+1M#",
         .expected = DateTime::local(2024, 3, 2),
         .now = DateTime::local(2024, 1, 31, 9)},
        {.name = "#+2H# drops the milliseconds",
         .argument = "#+2H#",
         .expected = DateTime::local(2024, 3, 1, 12, 15, 42),
         .now = DateTime::local(2024, 3, 1, 10, 15, 42, 500)},
        {.name = "#_+2H_# at 23:10",
         .argument = "#_+2H_#",
         .expected = TimeOfDay(25, 10),
         .now = DateTime::local(2024, 3, 1, 23, 10)},
        {.name = "#_+1D_# is the current time",
         .argument = "#_+1D_#",
         .expected = TimeOfDay(23, 10),
         .now = DateTime::local(2024, 3, 1, 23, 10)},
        {.name = "#_+90S_# at 10:20:30",
         .argument = "#_+90S_#",
         .expected = TimeOfDay(10, 22),
         .now = DateTime::local(2024, 3, 1, 10, 20, 30)},
        {.name = "#_-45S_# at 10:20:30",
         .argument = "#_-45S_#",
         .expected = TimeOfDay(10, 20),
         .now = DateTime::local(2024, 3, 1, 10, 20, 30)},
        // Texts that merely look like times or dates stay texts (option values, captions).
        {.name = "09:30 stays a text", .argument = "09:30", .expected = "09:30"},
        {.name = "9:30 stays a text", .argument = "9:30", .expected = "9:30"},
        {.name = "2024-01-05 stays a text", .argument = "2024-01-05", .expected = "2024-01-05"},
        {.name = "20240105 stays a text", .argument = "20240105", .expected = "20240105"},
        {.name = "1750-01-01 stays a text", .argument = "1750-01-01", .expected = "1750-01-01"},
        // Each pattern covers the whole text, up to a final line break too.
        {.name = "an expression and a line break", .argument = "${1}\n", .expected = "${1}\n"},
        {.name = "a date expression and a line break",
         .argument = "#TODAY#\n",
         .expected = "#TODAY#\n"},
        {.name = "a time expression and a line break",
         .argument = "#_NOW_#\n",
         .expected = "#_NOW_#\n"},
    };
    for (const EdgeCase& each : cases) {
        // Copied so that the clock closure below owns its moment and does not refer to the loop
        // variable.
        const DateTime now = each.now;
        // A new registry for each row keeps answers and records apart. Otherwise the FOO(a) record
        // would still be there when the parseInt row expects only its own.
        const auto base = std::make_shared<OvJsonWidgetRegistry>(
            OvArgProcessors::engine([now] { return now; }), EngineBuilders::table(),
            EngineFunctionTable::table());
        // Replaces the fixture's registry, which has to happen before evaluate and the record
        // readers are called, as they work on it.
        registry = base->copyWith(each.answers);
        EXPECT_EQ(evaluate(each.argument), each.expected) << each.name;
        EXPECT_EQ(nullEvaluations(), each.nullRecords) << each.name;
        EXPECT_EQ(failedExpressions(), each.failureRecords) << each.name;
    }
}

TEST_F(OvExpressionArgProcessorTest, EvaluatesTheOperatorsOfTheLanguage) {
    // Number kinds matter here: / gives 2.0 even for 6 / 3, while ~/ gives an integer cut towards
    // zero, so -7 ~/ 2 is -3. The remainder is not negative: -7 % 3 is 2, as -7 = -3 * 3 + 2.
    // Relations bind tighter than ==, so 1 < 2 == true compares true with true. The name a has no
    // answer in this test, and each comparison or logical operation on it gives false.
    const std::vector<std::pair<QString, Value>> cases = {
        {"${1 + 2 * 3}", qint64{7}},
        {"${(1 + 2) * 3}", qint64{9}},
        {"${10 - 4 - 3}", qint64{3}},
        {"${7 / 2}", 3.5},
        {"${6 / 3}", 2.0},
        {"${7 ~/ 2}", qint64{3}},
        {"${-7 ~/ 2}", qint64{-3}},
        {"${-7 % 3}", qint64{2}},
        {"${1 + 0.5}", 1.5},
        {"${'a' + 'b'}", "ab"},
        {"${1 == 1.0}", true},
        {"${2 >= 2 && 1 < 2}", true},
        {"${1 < 2 == true}", true},
        {"${false || true}", true},
        {"${!false}", true},
        {"${-(2)}", qint64{-2}},
        {"${+3}", qint64{3}},
        {"${~5}", qint64{-6}},
        {"${6 & 3}", qint64{2}},
        {"${6 | 3}", qint64{7}},
        {"${6 ^ 3}", qint64{5}},
        {"${true ^ true}", false},
        {"${1 << 4}", qint64{16}},
        {"${null ?? 2 * 3}", qint64{6}},
        {"${'yes' ? 1 : 2}", qint64{1}},
        {"${1.9 ? 1 : 2}", qint64{1}},
        {"${0 ? 1 : 2}", qint64{2}},
        {"${null ? 1 : 2}", qint64{2}},
        {"${[1, 2, 3][1]}", qint64{2}},
        {"${{'k': 'v'}['k']}", "v"},
        {"${'it\\'s\\t'}", "it's\t"},
        {"${\"double\"}", "double"},
        {"${0x1F}", qint64{31}},
        {"${2e3}", 2000.0},
        {"${.5}", 0.5},
        {"${this}", Value()},
        {"${a = 5}", qint64{5}},
        {"${a && true}", false},
        {"${true && a}", false},
        {"${a || false}", false},
        {"${a != 1}", false},
        {"${a < 1}", false},
        {"${'abc'.length}", qint64{3}},
    };
    for (const auto& [argument, expected] : cases) {
        EXPECT_EQ(evaluate(argument), expected) << argument.toStdString();
    }
    // Absent operands are ordinary input, not failures, so the whole table must leave no exception
    // behind.
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(OvExpressionArgProcessorTest, ReadsMembersOfSelectionsAndEntriesWithAPoint) {
    registry->setValue("q", Value::of(OptionSelection("v1", "Value one", "Caption")));
    // The point is part of this entry's name; there is no entry called group. The same notation
    // therefore has to serve both members of a selection and whole names, and here gives 12 + 1 =
    // 13.
    registry->setValue("group.total", 12);
    EXPECT_EQ(evaluate("${q.value}"), "v1");
    EXPECT_EQ(evaluate("${q.text}"), "Value one");
    EXPECT_EQ(evaluate("${q.caption}"), "Caption");
    // A member that a selection does not have gives none.
    EXPECT_EQ(evaluate("${q.unknown}"), Value());
    EXPECT_EQ(evaluate("${group.total + 1}"), qint64{13});
}

TEST_F(OvExpressionArgProcessorTest, CollectsTheNamesReadAsListenVariables) {
    registry->setValue("flag", true);
    // The name other has no answer, yet it must be reported: a widget that listens only to flag
    // would miss a later change of other.
    const ProcessedArg orEither = process("${flag || other}");
    EXPECT_EQ(orEither.value, true);
    EXPECT_TRUE(orEither.listenVariables.contains("flag"));
    EXPECT_TRUE(orEither.listenVariables.contains("other")) << "|| evaluates its right always";

    const ProcessedArg unknown = process("${FOO(a)}");
    EXPECT_FALSE(unknown.listenVariables.contains("a")) << "arguments of none are not evaluated";

    const ProcessedArg function = process("${IIF(x, 1, 2)}");
    EXPECT_TRUE(function.listenVariables.contains("x"));
    EXPECT_FALSE(function.listenVariables.contains("IIF")) << "functions are no entries";

    // Translation turns this into OPTIONVALUE('w-12w'), so the id reaches the evaluator as a
    // quoted text and not as a name that is read.
    const ProcessedArg quoted = process("${w-12w}");
    EXPECT_TRUE(quoted.listenVariables.isEmpty()) << "names inside generated calls are texts";

    // A given set is final: x and y are read, but neither is added to it, so the size stays 1.
    ListenVariables given{"mine"};
    const ProcessedArg withGiven = registry->processArgs(Value("${x + y}"), given);
    EXPECT_EQ(withGiven.listenVariables.size(), 1);
    EXPECT_TRUE(withGiven.listenVariables.contains("mine"));
}

TEST_F(OvExpressionArgProcessorTest, TranslatesIdsAndPathsUnlessTheyFollowAQuote) {
    // A hyphen without spaces belongs to an id, so x-10 is wrapped as one name while x - 10
    // remains a subtraction. Paths are wrapped whole, through nested repeaters down to the field.
    // Ids already inside quotes are left alone, or the arguments of REPEATERVAL would end up as
    // calls within texts.
    const std::vector<std::pair<QString, QString>> cases = {
        {"w-12w == 'A'", "OPTIONVALUE('w-12w') == 'A'"},
        {"REPEATERVAL('rep-1a', 'q-2b')", "REPEATERVAL('rep-1a', 'q-2b')"},
        {"x-10", "OPTIONVALUE('x-10')"},
        {"x - 10", "x - 10"},
        {"rep[1].qty * 2", "OPTIONVALUE('rep[1].qty') * 2"},
        {"outer[0].inner[2].field", "OPTIONVALUE('outer[0].inner[2].field')"},
        {"rep-1a[0].qty", "OPTIONVALUE('rep-1a[0].qty')"},
        {"a + b", "a + b"},
    };
    // The translation needs no registry, so it is compared as text without evaluating anything.
    for (const auto& [text, translated] : cases) {
        EXPECT_EQ(OvExpressionArgProcessor::translateExpression(text), translated)
            << text.toStdString();
    }
}

TEST_F(OvExpressionArgProcessorTest, RecordsNoValueAndFailuresOnceEachAndNotifiesOnce) {
    // Has to exist before the first evaluation, or it would miss the events.
    EventRecorder recorder(*registry);
    // The spaces inside the braces are trimmed before recording, so this and the next line share
    // the single record FOO(a).
    EXPECT_EQ(evaluate("${ FOO(a) }"), Value());
    EXPECT_EQ(evaluate("${FOO(a)}"), Value());
    EXPECT_EQ(evaluate("${parseInt('abc')}"), Value());
    EXPECT_EQ(evaluate("${parseInt('abc')}"), Value());
    deliverEvents();

    EXPECT_EQ(nullEvaluations(), std::vector<QString>{"FOO(a)"});
    ASSERT_EQ(exceptions().size(), 1u);
    EXPECT_EQ(exceptions()[0].expression, "parseInt('abc')");
    EXPECT_FALSE(exceptions()[0].exception.isEmpty());
    // Four evaluations lead to two events, one for each kind of record, because repeating an
    // expression changes nothing.
    EXPECT_EQ(recorder.keys(),
              (std::vector<QString>{"~#evaluatedToNull", "~#evaluationException"}));

    EXPECT_EQ(evaluate("${1 +}"), "${1 +}");
    deliverEvents();
    EXPECT_EQ(recorder.events.size(), 2u) << "a text that does not parse records nothing";
}

// Misuse must never escape to the event loop: it is recorded like a failure.
TEST_F(OvExpressionArgProcessorTest, RecordsMisuseInsteadOfThrowing) {
    // Covers wrong operand types, missing or surplus arguments, an index past the end, a call on a
    // text and integer division by zero. Unlike x / 0, which gives 0, both 1 % 0 and 1 ~/ 0 are
    // failures. Keep the entries distinct: a repeated one would be recorded once and break the
    // count at the end.
    const std::vector<QString> misuses = {
        "${'a' < 1}",        "${!5}",       "${true && 1}",
        "${1 || 2}",         "${'a' - 1}",  "${~1.5}",
        "${IIF(1)}",         "${SWITCH()}", "${IFCONTAINS('q')}",
        "${[1][5]}",         "${true * 2}", "${'x'(1)}",
        "${COMPARE_D('a')}", "${MAX(5)}",   "${REPEATERFILTER(1, 'a', 'b')}",
        "${Number(1, 'x')}", "${1 % 0}",    "${1 ~/ 0}",
    };
    for (const QString& misuse : misuses) {
        Value result;
        EXPECT_NO_THROW(result = evaluate(misuse)) << misuse.toStdString();
        EXPECT_EQ(result, Value()) << misuse.toStdString();
    }
    // One record for each entry shows that none of them gave none silently.
    EXPECT_EQ(exceptions().size(), misuses.size());
}

TEST_F(OvExpressionArgProcessorTest, CapsNestingAndLengthWithAClearFailure) {
    // The two deep texts nest 300 levels, once through parentheses alone and once through
    // negations as well. Both must be refused by the parser before recursion can exhaust the
    // stack, and then behave like other texts that do not parse.
    const QString deepParentheses = "${" + QString(300, '(') + "1" + QString(300, ')') + "}";
    EXPECT_EQ(evaluate(deepParentheses), deepParentheses) << "too deep to parse stays a text";

    QString deepNegation = "${";
    for (int level = 0; level < 300; ++level) {
        deepNegation += "-(";
    }
    deepNegation += "1" + QString(300, ')') + "}";
    EXPECT_EQ(evaluate(deepNegation), deepNegation);

    // 900 additions to the first 1 make 901. Depth is counted by nesting and not by the number of
    // operators, so a long flat sum must pass.
    QString longSum = "${1";
    for (int term = 0; term < 900; ++term) {
        longSum += " + 1";
    }
    longSum += "}";
    EXPECT_EQ(evaluate(longSum), qint64{901}) << "left-associative chains are not deep";

    // A filter that reads itself from an answer nests evaluations through REPEATERFILTER.
    const QString loop = "REPEATERFILTER('rep', 'x', OPTIONVALUE('loop')) == 1";
    // One instance is enough, but there must be one: the filter is evaluated per instance, and an
    // empty repeater would never enter the loop.
    registry->setValue(RepeaterRegister::repeaterIndexesKey("rep"), ValueList{0});
    // The stored filter fetches its own text again and hands it to another REPEATERFILTER, so each
    // level starts the next. Every single text is short and shallow, so only a limit that spans
    // nested evaluations can stop it.
    registry->setValue("loop", loop);
    EXPECT_EQ(evaluate("${REPEATERFILTER('rep', 'x', OPTIONVALUE('loop'))}"), Value());
    // The whole nested run ends as one recorded failure, not one for each level.
    ASSERT_EQ(exceptions().size(), 1u);
    EXPECT_TRUE(exceptions()[0].exception.contains("deeper than"))
        << exceptions()[0].exception.toStdString();
}

// Generated forms write long expressions, such as a SWITCH over every code of a list.
TEST_F(OvExpressionArgProcessorTest, ReadsExpressionsUpToTheLengthCapAndRecordsLongerOnes) {
    QString labels = "${SWITCH(";
    for (int code = 0; code < 250; ++code) {
        // arg replaces both places marked %1, so code 7 gives the pair code == 'c7', 'Label 7'.
        // With 250 pairs the text grows to about 7000 characters.
        labels += QStringLiteral("code == 'c%1', 'Label %1', ").arg(code);
    }
    labels += "'Unknown')}";
    ASSERT_GT(labels.size(), 4096);
    // Picks the last pair, so the right label shows that the text was read to its end and not cut
    // short.
    registry->setValue("code", "c249");
    EXPECT_EQ(evaluate(labels), "Label 249");

    const qsizetype cap = ExpressionLimits::kMaxExpressionLength;
    // The cap counts the whole argument. The opening ${' takes three characters and the closing '}
    // two, which leaves cap - 5 for the content.
    const QString atCap = "${'" + QString(cap - 5, 'a') + "'}";
    ASSERT_EQ(atCap.size(), cap);
    EXPECT_EQ(evaluate(atCap), QString(cap - 5, 'a'));
    EXPECT_TRUE(exceptions().empty());

    // One more character makes the argument cap + 1 long, the shortest that must be refused.
    const QString pastCap = "${'" + QString(cap - 4, 'a') + "'}";
    // Differs from a text that does not parse: an overlong expression gives none, so a form does
    // not display thousands of characters of source.
    EXPECT_EQ(evaluate(pastCap), Value()) << "its text is never shown";
    ASSERT_EQ(exceptions().size(), 1u);
    // The record holds the full expression without its ${ and }, not a shortened form.
    EXPECT_EQ(exceptions()[0].expression, "'" + QString(cap - 4, 'a') + "'");
    EXPECT_TRUE(exceptions()[0].exception.contains("longer than"))
        << exceptions()[0].exception.toStdString();
    EXPECT_TRUE(nullEvaluations().empty());
    // Used as a key, the same overlong text comes back as it is instead of becoming none.
    EXPECT_EQ(registry->processKey(pastCap, std::nullopt).value, pastCap) << "keys record nothing";
}

}  // namespace
}  // namespace quillmere
