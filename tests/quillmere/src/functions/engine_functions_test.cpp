/*
 * Evaluates expressions of the form "${...}" against a prepared registry and compares the results
 * with expected values. The fixture fills the registry once per test; most tests then hand a table
 * of cases to a shared helper that also demands that no expression failed on the way. Cases that
 * are meant to fail, or that need further registry entries, are evaluated outside that helper.
 * Quoted arguments are often names of registry entries, so the outcome of a case depends on what
 * the fixture stored.
 */
#include <gtest/gtest.h>

#include "quillmere/src/functions/engine_function_table.h"
#include "quillmere/src/models/option_selection.h"
#include "quillmere/src/models/option_selection_set.h"
#include "quillmere/src/registry/apply_repeater_extension.h"
#include "quillmere/src/registry/repeater_register.h"
#include "support/expression_fixture.h"
#include "support/printers.h"

namespace quillmere {
namespace {

// One row of a table of cases. The expression is written without its "${" and "}", which expectAll
// adds, and the name serves only to identify the row in a failure message.
struct FunctionCase {
    const char* name;
    QString expression;
    Value expected;
};

// Answers every case below reads: option questions, a repeater with instances 0, 2 and 5
// (1, 3 and 4 were removed), dates and times.
class EngineFunctionsTest : public testing::ExpressionFixture {
protected:
    EngineFunctionsTest() {
        const OptionSelection apple("a", "Apple");
        const OptionSelection banana("b", "Banana");
        registry->setValue("single", Value::of(OptionSelection("7", "Seven", "Lucky")));
        registry->setValue("multi", Value::of(OptionSelectionSet{apple, banana}));
        registry->setValue("noneChosen", Value::of(OptionSelectionSet()));
        // Holds the same two options as "multi", but as a plain list and not a selection set, so
        // that both ways of storing several choices are covered.
        registry->setValue("selections", ValueList{Value::of(apple), Value::of(banana)});
        registry->setValue("text5", "5");
        registry->setValue("plain", "hello");
        registry->setValue("optionMap", ValueMap{{"value", "v"}, {"text", "T"}, {"caption", "C"}});
        registry->setValue("optionMaps", ValueList{ValueMap{{"value", "x"}, {"text", "X"}},
                                                   ValueMap{{"value", "y"}, {"text", "Y"}}});
        registry->setValue("start", DateTime::local(2024, 1, 1, 9, 30));
        registry->setValue("clock", TimeOfDay(9, 0));
        // This list decides which instances the repeater functions visit; the "rep[n]." entries
        // alone do not make an instance. Instance 5 gets no amount below, so reading the amounts
        // must pass over it.
        registry->setValue(RepeaterRegister::repeaterIndexesKey("rep"), ValueList{0, 2, 5});
        registry->setValue("rep[0].amount", 10);
        registry->setValue("rep[0].paid", true);
        registry->setValue("rep[0].kind", "x");
        registry->setValue("rep[2].amount", 20);
        registry->setValue("rep[2].paid", false);
        registry->setValue("rep[5].paid", true);
        // Stored although 1 is not in the index list. REPEATERVAL must therefore leave 99 out,
        // while IFCONTAINS, given the full key, still finds it.
        registry->setValue("rep[1].amount", 99);
        registry->setValue(RepeaterRegister::repeaterIndexesKey("empty"), ValueList{});
    }

    // Evaluates the rows in order with non-fatal checks, so one wrong row does not hide the rows
    // after it.
    void expectAll(const std::vector<FunctionCase>& cases) {
        for (const FunctionCase& each : cases) {
            EXPECT_EQ(evaluate("${" + each.expression + "}"), each.expected)
                << each.name << ": " << each.expression.toStdString();
        }
        // A none result could also come from an expression that failed, so the rows alone do not
        // prove enough; this check tells an intended none from a failure. The calls to front() are
        // reached only when the check fails, because the macro evaluates its message only then,
        // and the list has an element in that case. Call this helper before evaluating anything
        // that is meant to fail.
        EXPECT_TRUE(failedExpressions().empty())
            << "first failure: " << failedExpressions().front().toStdString() << " -> "
            << exceptions().front().exception.toStdString();
    }
};

// The first argument is a name to look up and the second is the wanted value or a list of them.
// One match is enough: "multi" holds a and b, so ['z', 'b'] matches through b and ['z'] does not.
// Texts and numbers are matched across kinds, so the stored "5" matches 5 and the option value "7"
// matches 7. An entry that is absent matches an empty text or null, but not 'a'.
TEST_F(EngineFunctionsTest, IfContainsMatchesValuesSelectionsAndNumbersAcrossTexts) {
    expectAll({
        {"no value, empty wanted", "IFCONTAINS('absent', '')", true},
        {"no value, null wanted", "IFCONTAINS('absent', null)", true},
        {"no value, something wanted", "IFCONTAINS('absent', 'a')", false},
        {"a text against a number", "IFCONTAINS('text5', 5)", true},
        {"a text against a list of numbers", "IFCONTAINS('text5', [4, 5])", true},
        {"a text against itself", "IFCONTAINS('plain', 'hello')", true},
        {"one selection by value", "IFCONTAINS('single', 7)", true},
        {"one selection, other value", "IFCONTAINS('single', '8')", false},
        {"a set with a wanted member", "IFCONTAINS('multi', ['z', 'b'])", true},
        {"a set without", "IFCONTAINS('multi', ['z'])", false},
        {"a list of selections", "IFCONTAINS('selections', 'a')", true},
        {"a map's value", "IFCONTAINS('optionMap', 'v')", true},
        {"a list of maps", "IFCONTAINS('optionMaps', 'y')", true},
        {"a list of maps without", "IFCONTAINS('optionMaps', 'z')", false},
        {"an absent name", "IFCONTAINS(null, '')", true},
    });
}

// The instances are visited as 0, 2, 5. For the amounts this gives 10, 20 and nothing, hence [10,
// 20]. With the filter on paid, instance 2 drops out and instance 5 passes but has no amount,
// which leaves [10]. Reading paid itself under the same filter gives true for 0 and 5. An empty
// filter keeps all amounts, while an unknown, empty or none id gives an empty list and not a
// failure.
TEST_F(EngineFunctionsTest, RepeaterFunctionsGoThroughTheInstanceNumbersInOrder) {
    expectAll({
        {"values without the absent", "REPEATERVAL('rep', 'amount')", ValueList{10, 20}},
        {"a removed instance is not read", "IFCONTAINS('rep[1].amount', 99)", true},
        {"a repeater without instances", "REPEATERVAL('empty', 'amount')", ValueList{}},
        {"an unknown repeater", "REPEATERVAL('nothing', 'amount')", ValueList{}},
        {"a none id", "REPEATERVAL(null, 'amount')", ValueList{}},
        {"IFREPEATS finds a value", "IFREPEATS('rep', 'kind', 'x')", true},
        {"IFREPEATS misses", "IFREPEATS('rep', 'kind', 'y')", false},
        {"IFREPEATS without instances", "IFREPEATS('empty', 'kind', 'x')", false},
        {"a filter on a sibling", "REPEATERFILTER('rep', 'amount', '$repeater.paid == true')",
         ValueList{10}},
        {"no filter", "REPEATERFILTER('rep', 'amount', '')", ValueList{10, 20}},
        {"an empty id", "REPEATERFILTER('', 'amount', '$repeater.paid')", ValueList{}},
        {"no field and no filter", "REPEATERFILTER('rep', '', '')", ValueList{}},
        {"the filter's field alone", "REPEATERFILTER('rep', 'paid', '$repeater.paid')",
         ValueList{true, true}},
    });
}

// Inside an instance of another repeater, "$repeater." already names that instance.
TEST_F(EngineFunctionsTest, AFilterWrittenInsideAnInstanceReadsTheEnclosingInstance) {
    // No instance of "rep" has an "open" entry, so the result can depend only on the entry of the
    // enclosing instance.
    const Value written = "${REPEATERFILTER('rep', 'amount', '$repeater.open == true')}";
    // The prefix is applied before the expression is evaluated, so "$repeater." inside the filter
    // is bound to "outer[0]." by the time REPEATERFILTER runs. The condition is then the same for
    // each instance of "rep": true keeps both amounts and false keeps none.
    const Value inInstance = ApplyRepeaterExtension::applyPrefix(written, "outer[0].");
    registry->setValue("outer[0].open", true);
    EXPECT_EQ(registry->processArgs(inInstance, std::nullopt).value, Value(ValueList{10, 20}));
    registry->setValue("outer[0].open", false);
    EXPECT_EQ(registry->processArgs(inInstance, std::nullopt).value, Value(ValueList{}));
}

TEST_F(EngineFunctionsTest, AFilterReachesOnlyTheLanguage) {
    // The filter text contains a closing brace and a second expression. It must be treated as one
    // filter that selects nothing, and must not end the outer expression early.
    const QString breakout = "${REPEATERFILTER('rep', 'amount', '1} ${printForm()')}";
    EXPECT_EQ(evaluate(breakout), Value(ValueList{}));
    // The doubled backslash leaves a backslash and an n in the expression, so the C++ literal
    // itself holds no line break.
    const QString lineBreak = "${REPEATERFILTER('rep', 'amount', 'true\\nprintForm()')}";
    EXPECT_EQ(evaluate(lineBreak), Value(ValueList{}));
    // Both filters give an empty list quietly; neither may show up as a recorded exception.
    EXPECT_TRUE(exceptions().empty());
}

// IIF and SWITCH judge conditions differently. For IIF, 0 and an empty map count as true, while
// null, false, an empty text and an empty list count as false. SWITCH does not accept a true-like
// value: 'yes' is passed over and the default 2 is returned. Its arguments are pairs of condition
// and result followed by a default, so SWITCH(false, 1, true, 2, 3) gives 2. With four arguments
// the last one is returned, even though the first condition is true.
TEST_F(EngineFunctionsTest, ConditionsAndSwitchesTakeOnlyTheirOwnTruth) {
    expectAll({
        {"IIF of 0", "IIF(0, 'x', 'y')", "x"},
        {"IIF of an empty text", "IIF('', 'x', 'y')", "y"},
        {"IIF of null", "IIF(null, 'x', 'y')", "y"},
        {"IIF of false", "IIF(false, 'x', 'y')", "y"},
        {"IIF of an empty list", "IIF([], 'x', 'y')", "y"},
        {"IIF of a map", "IIF({}, 'x', 'y')", "x"},
        {"SWITCH picks the first true", "SWITCH(false, 1, true, 2, 3)", qint64{2}},
        {"SWITCH falls to the default", "SWITCH(false, 1, 3)", qint64{3}},
        {"SWITCH with four arguments", "SWITCH(true, 1, true, 4)", qint64{4}},
        {"SWITCH of a true-like text", "SWITCH('yes', 1, 2)", qint64{2}},
        {"SWITCH of one", "SWITCH(9)", qint64{9}},
    });
}

// Without a second argument the value is taken; 't' asks for the text and 'c' for the caption. The
// shape follows the input: one selection gives one text, and a set or list gives a list in the
// same order. Input that cannot be reduced comes back unchanged, such as the maps without a
// caption or a plain text. The last row shows that a selection does not equal its number under ==,
// unlike in IFCONTAINS.
TEST_F(EngineFunctionsTest, OptionValueReducesSelectionsToAProperty) {
    expectAll({
        {"value of one", "OPTIONVALUE('single')", "7"},
        {"text of one", "OPTIONVALUE('single', 't')", "Seven"},
        {"caption of one", "OPTIONVALUE('single', 'c')", "Lucky"},
        {"values of a set", "OPTIONVALUE('multi')", ValueList{"a", "b"}},
        {"texts of a list", "OPTIONVALUE('selections', 't')", ValueList{"Apple", "Banana"}},
        {"a map's entry", "OPTIONVALUE('optionMap', 'x')", "C"},
        {"entries of maps", "OPTIONVALUE('optionMaps')", ValueList{"x", "y"}},
        {"a map without the key passes", "OPTIONVALUE('optionMaps', 'c')",
         ValueList{ValueMap{{"value", "x"}, {"text", "X"}},
                   ValueMap{{"value", "y"}, {"text", "Y"}}}},
        {"a text passes", "OPTIONVALUE('plain')", "hello"},
        {"absent", "OPTIONVALUE('absent')", Value()},
        {"a selection is not its number", "single == 7", false},
    });
}

// The number functions fall back to a default instead of failing. Number gives the real 0.0 when
// it finds no number, or the second argument if there is one, so Number('abc', 5) is 5. Names are
// looked up first: 'single' leads to the option value "7" and so to 7. parseInt trims blanks and
// reads hexadecimal, 0x1f being 16 + 15 = 31, but a real gives 0. asString prefers the text of an
// option to its value and joins several with a comma and no blank.
TEST_F(EngineFunctionsTest, NumbersAndTextsReadAnswersWithDefaults) {
    expectAll({
        {"parseInt of a real", "parseInt(12.5)", qint64{0}},
        {"parseInt with blanks", "parseInt(' 42 ')", qint64{42}},
        {"parseInt of hexadecimal", "parseInt('0x1f')", qint64{31}},
        {"Number of an unknown name", "Number('abc')", 0.0},
        {"Number with a default", "Number('abc', 5)", qint64{5}},
        {"Number of a numeric text", "Number('12')", qint64{12}},
        {"Number of a selection", "Number('single')", qint64{7}},
        {"Number of an entry's text", "Number('text5')", qint64{5}},
        {"Number of a number", "Number(2.5)", 2.5},
        {"Number of a list", "Number([1])", 0.0},
        {"asString of an empty set", "asString('noneChosen')", "[]"},
        {"asString of a set", "asString('multi')", "[Apple,Banana]"},
        {"asString of a list of selections", "asString('selections')", "[Apple,Banana]"},
        {"asString of an absent entry", "asString('absent', 'n/a')", "n/a"},
        {"asString of one selection", "asString('single')", "Seven"},
        {"asString of a map", "asString('optionMap')", "T"},
        {"asString of a number", "asString('rep[0].amount')", "10"},
        {"asString of a boolean", "asString('rep[0].paid')", "true"},
    });
}

// A quoted name is looked up only as the first argument of the comparisons. As the second, 'start'
// is read as a date, which it is not, so the result is none. The entry "start" is 09:30 on the day
// whose midnight it is compared with, hence 1. A bare time of day becomes a date-time on 1 January
// 2000, and texts that cannot be read give none without a recorded failure.
TEST_F(EngineFunctionsTest, DatesAndTimesReadTheirFormsAndCompare) {
    expectAll({
        {"DATETIME of a pattern text", "DATETIME('2024/01/05 10:00:00')",
         DateTime::local(2024, 1, 5, 10)},
        {"DATETIME of an ISO text", "DATETIME('2024-01-05')", DateTime::local(2024, 1, 5)},
        {"DATETIME of a time of day", "DATETIME(clock)", DateTime::local(2000, 1, 1, 9, 0)},
        {"DATETIME of nonsense", "DATETIME('soon')", Value()},
        {"DATETIME of a number", "DATETIME(5)", Value()},
        {"TIMEOFDAY of a text", "TIMEOFDAY('09:15')", TimeOfDay(9, 15)},
        {"TIMEOFDAY of a date-time", "TIMEOFDAY(start)", TimeOfDay(9, 30)},
        {"TIMEOFDAY of nonsense", "TIMEOFDAY('9 o clock')", Value()},
        {"COMPARE_D of a named entry", "COMPARE_D('start', '2024-01-01')", qint64{1}},
        {"COMPARE_D never looks up the second", "COMPARE_D('2024-01-01', 'start')", Value()},
        {"COMPARE_D of equal instants", "COMPARE_D('2024-01-01', '2024-01-01')", qint64{0}},
        {"COMPARE_D earlier", "COMPARE_D('2023-12-31', '2024-01-01')", qint64{-1}},
        {"COMPARE_T", "COMPARE_T('09:00', '09:30')", qint64{-1}},
        {"COMPARE_T of a named entry", "COMPARE_T('clock', '09:00')", qint64{0}},
        {"COMPARE_T never looks up the second", "COMPARE_T('10:00', 'clock')", Value()},
    });
}

TEST_F(EngineFunctionsTest, MaxAndMinKeepTheEarliestOfEqualsAndTheKindOfTheirInput) {
    // The values are chosen so that the order of texts and of numbers disagree: "2" is above "10"
    // as text but below it as a number. MAX must give "10".
    registry->setValue("two", ValueList{Value::of(OptionSelection("2", "Two")),
                                        Value::of(OptionSelection("10", "Ten"))});
    expectAll({
        {"texts give a text", "MAX(['10', '9.5'])", "10"},
        {"numbers give a number", "MAX([3, 7])", qint64{7}},
        {"a none in between is passed over", "MAX([3, null, 1])", qint64{3}},
        {"a none first is passed over", "MIN([null, 3, 1])", qint64{1}},
        {"a none last keeps the text", "MAX(['3', null])", "3"},
        {"an option without value is passed over",
         "MIN([{'value': null, 'text': 'none'}, {'value': '2', 'text': 'two'}])", "2"},
        {"only nones", "MIN([null, null])", Value()},
        {"an empty list", "MIN([])", Value()},
        {"no argument", "MAX()", Value()},
        {"none", "MAX(null)", Value()},
        {"the least", "MIN([3, 1.5, 2])", 1.5},
        {"numeric texts keep a real's form", "MIN([' 3.0 ', '4'])", "3.0"},
        {"option selections by value", "MAX(two)", "10"},
        {"option maps by value",
         "MIN([{'value': '4', 'text': 'four'}, {'value': '2', 'text': 'two'}])", "2"},
        {"texts that are no numbers", "MAX(['pear', 'apple'])", "pear"},
    });
    // Equal elements: the earliest stays, which shows in the kinds 1 and 1.0.
    EXPECT_EQ(evaluate("${MAX([1, 1.0])}"), Value(qint64{1}));
    EXPECT_EQ(evaluate("${MIN([1.0, 1])}"), Value(1.0));
    // Evaluated after expectAll, which would otherwise report this deliberate failure.
    EXPECT_EQ(evaluate("${MAX([1, 'a'])}"), Value()) << "a number against a text is misuse";
    // The failure is recorded once, without the surrounding "${" and "}". The two comparisons of
    // equal elements above add nothing to the list.
    EXPECT_EQ(failedExpressions(), std::vector<QString>{"MAX([1, 'a'])"});
}

TEST_F(EngineFunctionsTest, TheTableHoldsEveryFunctionUnderItsName) {
    const QStringList names = {"getImageAsset",
                               "getImageId",
                               "noop",
                               "validateForm",
                               "printForm",
                               "updateCustomTextStyle",
                               "getCustomTweenBuilder",
                               "getCustomTween",
                               "setWidgetByKey",
                               "simplePrintMessage",
                               "negateBool",
                               "buildPopupMenu",
                               "show_dialog",
                               "IFCONTAINS",
                               "IFREPEATS",
                               "IIF",
                               "REPEATERVAL",
                               "REPEATERFILTER",
                               "OPTIONVALUE",
                               "parseInt",
                               "Number",
                               "asString",
                               "DATETIME",
                               "TIMEOFDAY",
                               "SWITCH",
                               "COMPARE_D",
                               "COMPARE_T",
                               "MAX",
                               "MIN"};
    // The size check works together with the loop: the loop finds missing names and the size finds
    // extra ones. A function added to the table needs its name added here too.
    EXPECT_EQ(EngineFunctionTable::table().size(), names.size());
    for (const QString& name : names) {
        EXPECT_NE(registry->function(name), nullptr) << name.toStdString();
    }
    EXPECT_EQ(registry->function("ifcontains"), nullptr) << "names are case-sensitive";
}

}  // namespace
}  // namespace quillmere
