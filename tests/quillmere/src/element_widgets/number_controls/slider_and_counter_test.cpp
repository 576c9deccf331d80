/*
 * Checks slider and counter questions from the user's input to the answer that ends up in the
 * registry. A question is built from JSON text, then driven through its slider, number box or
 * stepper, and the test compares the stored value with what is on screen. The two may differ on
 * purpose: a value outside the range or of the wrong type can be displayed in another form while
 * the store keeps it. Input and registry changes are followed by settle() before results are read.
 * Holds on the stepper run on a manual clock, so no test waits for real time.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>

#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/custom_widgets/input_slider.h"
#include "quillmere/src/custom_widgets/stepper_swipe.h"
#include "quillmere/src/element_widgets/counter/counter_property.h"
#include "quillmere/src/element_widgets/counter/counter_property_factory.h"
#include "quillmere/src/element_widgets/counter/counter_widget.h"
#include "quillmere/src/element_widgets/element_error_panel.h"
#include "quillmere/src/element_widgets/slider/slider_property.h"
#include "quillmere/src/element_widgets/slider/slider_property_factory.h"
#include "quillmere/src/element_widgets/slider/slider_widget.h"
#include "quillmere/src/functions/engine_console.h"
#include "support/element_fixture.h"
#include "support/manual_timer_source.h"
#include "support/printers.h"

namespace quillmere::testing {
namespace {

// The braces around the args are added here, so callers pass only the members, and an empty string
// gives an empty object. All three texts are filled in by one arg() call, so a percent sign inside
// the args is not taken for a placeholder.
QString numberElementJson(const QString& type, const QString& id, const QString& args) {
    return QStringLiteral(R"({"type": "%1", "id": "%2", "args": {%3}})").arg(type, id, args);
}

// Holds the builders and input helpers for both kinds of question. Each builder takes an id, so
// several questions can stand in one form and keep separate answers.
class NumberQuestionsTest : public ElementFixture {
protected:
    void SetUp() override {
        window->resize(390, 844);
        window->show();
        // Qt gives keyboard focus only to widgets of the active window. The tests that type, or
        // that check the focused look, depend on this.
        QApplication::setActiveWindow(window.get());
    }

    SliderWidget* slider(const QString& args, const QString& id = QStringLiteral("level")) {
        auto* question = qobject_cast<SliderWidget*>(build(numberElementJson("slider", id, args)));
        settle();
        return question;
    }
    CounterWidget* counter(const QString& args, const QString& id = QStringLiteral("count")) {
        auto* question =
            qobject_cast<CounterWidget*>(build(numberElementJson("counter", id, args)));
        settle();
        if (question) {
            // Swapped in right after the build and before any press, so the repeats of a held
            // stepper follow clock.advance() and not real time.
            question->stepper()->setTimerSource(clock);
        }
        return question;
    }
    // Moves the slider as a drag would, to the step nearest the value.
    void moveSlider(SliderWidget* question, double value) {
        // The value is a share of the way from 0 to 1, not an amount. With 4 steps, 0.75 gives
        // 0.75 * 4 = 3, so the slider goes to step 3; a result between two steps is rounded to the
        // nearer one.
        InputSlider* control = question->inputSlider();
        const int steps = control->sliderSteps();
        const double min = control->slider()->minimum();
        control->slider()->setValue(qRound(min + value * steps));
        settle();
    }
    void submit(SliderWidget* question, const QString& text) {
        QLineEdit* box = question->inputSlider()->numberBox();
        box->setFocus();
        // Selects the old text so that the typed text replaces it and is not added to it. The
        // Return key then commits the entry.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    }
    // Completion is a flag in the registry and not a call on the question, so it reaches the
    // widget only through settle().
    void completeForm() {
        registry->setValue(EngineKeys::formCompleted, true);
        settle();
    }

    // Time for the steppers, which moves only when a test advances it.
    ManualTimerSource clock;
};

// One position on the slider with the value it must record and the text it must show. The two are
// kept apart because the box can show more digits than the value has.
struct SliderCase {
    const char* args;
    double position;  // share of the slider's way
    Value recorded;
    const char* boxText;
};

class SliderRoundingTest : public NumberQuestionsTest,
                           public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderRoundingTest, RecordsTheValueRoundedToTheDecimalPlaces) {
    SliderWidget* question = slider(QString::fromLatin1(GetParam().args));
    ASSERT_NE(question, nullptr);
    moveSlider(question, GetParam().position);
    EXPECT_EQ(stored(QStringLiteral("level")), GetParam().recorded);
    EXPECT_EQ(question->inputSlider()->numberBox()->text(),
              QString::fromLatin1(GetParam().boxText));
}

// Halves round away from zero: 0.125 at two places gives 0.13, and -1 to 1 at a quarter is -0.5,
// recorded as -1. With 25 places the value stops at the slider's own step, 0.1235, and the box
// shows ten decimals. Places of -2 act as 0, so 4.6 becomes 5. Divisions of 0 or -3 do not snap:
// 0.4567 still gives 0.46.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderRoundingTest,
    ::testing::Values(
        SliderCase{"", 0.6, Value(1.0), "1"}, SliderCase{"", 0.4, Value(0.0), "0"},
        SliderCase{R"("decimalPlaces": 2)", 0.125, Value(0.13), "0.13"},
        SliderCase{R"("minAmount": -1, "maxAmount": 0, "decimalPlaces": 1)", 0.75, Value(-0.3),
                   "-0.3"},
        SliderCase{R"("minAmount": -1, "maxAmount": 1)", 0.25, Value(-1.0), "-1"},
        SliderCase{R"("minAmount": 0, "maxAmount": 100, "divisions": 4)", 0.5, Value(50.0), "50"},
        SliderCase{R"("maxAmount": 10, "divisions": 3, "decimalPlaces": 2)", 1.0 / 3, Value(3.33),
                   "3.33"},
        SliderCase{R"("decimalPlaces": 25)", 0.123456789012, Value(0.1235), "0.1235000000"},
        SliderCase{R"("decimalPlaces": -2, "maxAmount": 10)", 0.46, Value(5.0), "5"},
        SliderCase{R"("divisions": 0, "decimalPlaces": 2)", 0.4567, Value(0.46), "0.46"},
        SliderCase{R"("divisions": -3, "decimalPlaces": 1)", 0.25, Value(0.3), "0.3"}));

TEST_F(NumberQuestionsTest, AnUntouchedSliderShowsItsLowerBoundAndStoresNothing) {
    SliderWidget* question = slider(QStringLiteral(R"("minAmount": 2, "maxAmount": 8)"));
    EXPECT_EQ(question->inputSlider()->numberBox()->text(), QStringLiteral("2"));
    // The slider counts steps from the lower bound, so position 0 stands for the amount 2. Showing
    // that amount is not an answer, and the store stays empty.
    EXPECT_EQ(question->inputSlider()->slider()->value(), 0);
    EXPECT_TRUE(stored(QStringLiteral("level")).isNull());
}

// The form field wraps the control, yet the same accessors must still find it. Three quarters of 4
// is recorded as the decimal 3.0, while one press on plus from 0 records the whole number 1.
TEST_F(NumberQuestionsTest, BothKindsWorkInsideAFormFieldToo) {
    SliderWidget* level = slider(QStringLiteral(R"("needsFormField": true, "maxAmount": 4)"));
    ASSERT_NE(level->formField(), nullptr);
    ASSERT_NE(level->inputSlider(), nullptr);
    moveSlider(level, 0.75);
    EXPECT_EQ(stored(QStringLiteral("level")), Value(3.0));

    CounterWidget* count =
        counter(QStringLiteral(R"("needsFormField": true, "minAmount": 0, "maxAmount": 4)"));
    ASSERT_NE(count->stepper(), nullptr);
    QTest::mouseClick(count->stepper()->plusButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(stored(QStringLiteral("count")), Value(1));
}

// With 5 above 2 there is no range to move in, so the slider has no steps. A typed 3 is pulled up
// to the minimum and recorded as 5.
TEST_F(NumberQuestionsTest, BoundsTheWrongWayRoundLeaveOnlyTheMinimum) {
    SliderWidget* question = slider(QStringLiteral(R"("minAmount": 5, "maxAmount": 2)"));
    EXPECT_EQ(question->inputSlider()->sliderSteps(), 0);
    submit(question, QStringLiteral("3"));
    EXPECT_EQ(stored(QStringLiteral("level")), Value(5.0));
}

// Starts from text, NaN, a whole number and a bool. What the box shows at first is left open as
// long as it is not empty; after a move to the middle of 0 to 4 each must hold 2.0. A new id per
// turn keeps the held values apart.
TEST_F(NumberQuestionsTest, AStoredValueThatIsNoNumberShowsWhatTheConverterReads) {
    int index = 0;
    for (const Value& held : {Value("deep"), Value(std::nan("")), Value(qint64(2)), Value(true)}) {
        const QString id = QStringLiteral("s%1").arg(index++);
        registry->setValue(id, held);
        SliderWidget* question = slider(QStringLiteral(R"("maxAmount": 4)"), id);
        ASSERT_NE(question, nullptr) << held.toText().toStdString();
        EXPECT_FALSE(question->inputSlider()->numberBox()->text().isEmpty());
        moveSlider(question, 0.5);
        EXPECT_EQ(stored(id), Value(2.0)) << held.toText().toStdString();
    }
}

TEST_F(NumberQuestionsTest, LeavingTheBoxWithoutTypingStoresNothing) {
    SliderWidget* question = slider(QStringLiteral(R"("maxAmount": 9)"));
    question->inputSlider()->numberBox()->setFocus();
    // Moving the focus away ends the editing with the text untouched, which must not be taken as
    // an entry of the 0 on display.
    window->setFocus();
    settle();
    EXPECT_TRUE(stored(QStringLiteral("level")).isNull());
}

TEST_F(NumberQuestionsTest, TheNumberBoxParsesClampsAndRestoresWhatDoesNotParse) {
    struct Typed {
        const char* text;
        Value recorded;
        const char* shown;
    };
    SliderWidget* question = slider(QStringLiteral(R"("maxAmount": 10, "decimalPlaces": 1)"));
    // The order of the rows matters: "." and "+" do not parse, so they bring back the 10.0 left by
    // "12". 4.25 rounds up to 4.3, while -3 and 12 are clamped to the bounds 0 and 10.
    for (const Typed& typed : {Typed{"4.25", Value(4.3), "4.3"}, Typed{"-3", Value(0.0), "0.0"},
                               Typed{"12", Value(10.0), "10.0"}, Typed{".", Value(10.0), "10.0"},
                               Typed{"+", Value(10.0), "10.0"}, Typed{"7", Value(7.0), "7.0"}}) {
        submit(question, QString::fromLatin1(typed.text));
        EXPECT_EQ(stored(QStringLiteral("level")), typed.recorded) << typed.text;
        EXPECT_EQ(question->inputSlider()->numberBox()->text(), QString::fromLatin1(typed.shown))
            << typed.text;
    }
    // Letters never reach the box.
    QTest::keyClicks(question->inputSlider()->numberBox(), QStringLiteral("abc"));
    EXPECT_EQ(question->inputSlider()->numberBox()->text(), QStringLiteral("7.0"));
    // The slider follows typed entries too: 7 on a range of 0 to 10 is 0.7 of the way and stands
    // at 7000, so ten thousand steps span the range.
    EXPECT_EQ(question->inputSlider()->slider()->value(), 7000);
}

// The click selects the whole text, so what is typed next replaces it. Focus in the inner box must
// also show on the question and its decoration, and leave the decoration again when the focus
// goes.
TEST_F(NumberQuestionsTest, AClickSelectsTheBoxTextAndFocusGivesTheDecorationItsLook) {
    SliderWidget* question = slider(QStringLiteral(R"("maxAmount": 50)"));
    QLineEdit* box = question->inputSlider()->numberBox();
    QTest::mouseClick(box, Qt::LeftButton);
    settle();
    EXPECT_EQ(box->selectedText(), QStringLiteral("0"));
    EXPECT_TRUE(question->isFocused());
    EXPECT_TRUE(question->decorator()->isFocused());
    window->setFocus();
    settle();
    EXPECT_FALSE(question->decorator()->isFocused());
}

// The width comes from the longest text the maximum can need, so 50000 with three places takes a
// wider box than 5. Moving the slider and refreshing must not change it, or the layout would shift
// while the user drags.
TEST_F(NumberQuestionsTest, TheNumberBoxIsSizedOnceForTheMaximum) {
    SliderWidget* narrow = slider(QStringLiteral(R"("maxAmount": 5)"), QStringLiteral("a"));
    SliderWidget* wide =
        slider(QStringLiteral(R"("maxAmount": 50000, "decimalPlaces": 3)"), QStringLiteral("b"));
    const int narrowWidth = narrow->inputSlider()->numberBox()->width();
    EXPECT_GT(wide->inputSlider()->numberBox()->width(), narrowWidth + 20);
    moveSlider(narrow, 1.0);
    narrow->refresh();
    settle();
    EXPECT_EQ(narrow->inputSlider()->numberBox()->width(), narrowWidth);
}

// 7.5 lies above the maximum of 5 but is shown and kept as it is. Only the move replaces it, with
// half of 5, which is 2.5.
TEST_F(NumberQuestionsTest, AStoredValueOutsideTheRangeStaysUntilTheUserMovesTheSlider) {
    registry->setValue(QStringLiteral("level"), 7.5);
    SliderWidget* question = slider(QStringLiteral(R"("maxAmount": 5, "decimalPlaces": 1)"));
    EXPECT_EQ(question->inputSlider()->numberBox()->text(), QStringLiteral("7.5"));
    EXPECT_EQ(stored(QStringLiteral("level")), Value(7.5));
    moveSlider(question, 0.5);
    EXPECT_EQ(stored(QStringLiteral("level")), Value(2.5));
}

TEST_F(NumberQuestionsTest, ASliderTellsOnChangedOfEachNewValue) {
    std::vector<QString> printed;
    // use() hands back the sink it replaces, and that one is put back before the test ends. The
    // lambda refers to a local vector, so it must not stay installed after that vector is gone.
    const auto previous =
        EngineConsole::use([&printed](const QString& line) { printed.push_back(line); });
    SliderWidget* question =
        slider(QStringLiteral(R"("onChanged": "${simplePrintMessage('moved')}")"));
    EXPECT_TRUE(dynamic_cast<const SliderProperty&>(question->properties()).onChanged());
    moveSlider(question, 1.0);
    EngineConsole::use(previous);
    EXPECT_FALSE(printed.empty());
}

TEST_F(NumberQuestionsTest, AReadOnlySliderIsDisabledShowsItsValueAndWritesNothing) {
    registry->setValue(QStringLiteral("level"), 0.75);
    SliderWidget* question = slider(QStringLiteral(R"("readonlyIf": true, "decimalPlaces": 2)"));
    InputSlider* control = question->inputSlider();
    EXPECT_FALSE(control->isEnabled());
    EXPECT_EQ(control->numberBox()->text(), QStringLiteral("0.75"));
    // The read-only slider has an empty range, so its handle cannot stand for 0.75. The box takes
    // its text from the stored value instead.
    EXPECT_EQ(control->slider()->maximum(), 0);
    control->slider()->setValue(0);
    settle();
    EXPECT_EQ(stored(QStringLiteral("level")), Value(0.75));
}

TEST_F(NumberQuestionsTest, CompletingTheFormShrinksTheRangeWithoutWriting) {
    registry->setValue(QStringLiteral("level"), 0.8);
    SliderWidget* question = slider(QStringLiteral(R"("decimalPlaces": 1)"));
    // When a Qt slider's range shrinks, its position is clamped and a value change is signalled.
    // That signal must not be recorded as a move by the user, or the stored 0.8 would be lost.
    completeForm();
    EXPECT_FALSE(question->inputSlider()->isEnabled());
    EXPECT_EQ(stored(QStringLiteral("level")), Value(0.8));
    EXPECT_EQ(question->inputSlider()->numberBox()->text(), QStringLiteral("0.8"));
}

struct BadNumberDefinition {
    const char* type;
    const char* args;
};

class BadNumberDefinitionTest : public NumberQuestionsTest,
                                public ::testing::WithParamInterface<BadNumberDefinition> {};

// The broken element is built first and a good slider after it. Both the panel and the slider must
// be there, so one bad definition does not stop the form.
TEST_P(BadNumberDefinitionTest, ShowsTheErrorPanelAndTheRestOfTheFormBuilds) {
    build(numberElementJson(QString::fromLatin1(GetParam().type), QStringLiteral("broken"),
                            QString::fromLatin1(GetParam().args)));
    auto* next = qobject_cast<SliderWidget*>(build(numberElementJson("slider", "next", "")));
    settle();
    auto* panel = window->findChild<ElementErrorPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(next, nullptr);
}

// A counter has no default bounds, so leaving out either one is an error. A slider falls back to 0
// and 1, so only bounds that are not finite numbers break it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadNumberDefinitionTest,
    ::testing::Values(BadNumberDefinition{"counter", ""},
                      BadNumberDefinition{"counter", R"("minAmount": 1)"},
                      BadNumberDefinition{"counter", R"("maxAmount": 1)"},
                      BadNumberDefinition{"counter", R"("minAmount": "NaN", "maxAmount": 4)"},
                      BadNumberDefinition{"slider", R"("minAmount": "NaN")"},
                      BadNumberDefinition{"slider", R"("maxAmount": "Infinity")"}));

// Clamping affects only the display: with bounds 1 and 5, a stored 7 shows as 5, -2 as 1, and the
// text "three" as the minimum 1. In each case the store must still hold what it held before.
TEST_F(NumberQuestionsTest, ACounterShowsTheStoredValueClampedAndLeavesTheStoreAlone) {
    struct Case {
        std::optional<Value> stored;
        qint64 shown;
    };
    int index = 0;
    for (const Case& shownCase : {Case{std::nullopt, 1}, Case{Value(7), 5}, Case{Value(-2), 1},
                                  Case{Value(3), 3}, Case{Value("three"), 1}}) {
        const QString id = QStringLiteral("c%1").arg(index++);
        // The empty case writes nothing at all, and the store is then expected to give back a null
        // value.
        if (shownCase.stored) {
            registry->setValue(id, *shownCase.stored);
        }
        CounterWidget* question = counter(QStringLiteral(R"("minAmount": 1, "maxAmount": 5)"), id);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->stepper()->stepperValue(), shownCase.shown) << id.toStdString();
        EXPECT_EQ(stored(id), shownCase.stored.value_or(Value())) << id.toStdString();
    }
}

// The minimum of 10 is lowered to the maximum of 3, which leaves 3 as the only value. A press on
// plus cannot go higher but still records it.
TEST_F(NumberQuestionsTest, ACounterWithItsBoundsUpsideDownRunsAtTheMaximum) {
    CounterWidget* question = counter(QStringLiteral(R"("minAmount": 10, "maxAmount": 3)"));
    EXPECT_EQ(dynamic_cast<const CounterProperty&>(question->properties()).minAmount(), 3);
    EXPECT_EQ(question->stepper()->stepperValue(), 3);
    QTest::mouseClick(question->stepper()->plusButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(stored(QStringLiteral("count")), Value(3));
}

// A press on plus is recorded at once, taking 10 to 11. During the hold the display runs ahead to
// 14 while the store keeps 11; letting go brings one more step, and only then is 15 recorded.
TEST_F(NumberQuestionsTest, ACounterRecordsButtonStepsAndAHoldOnlyWhenTheDragEnds) {
    registry->setValue(QStringLiteral("count"), 10);
    CounterWidget* question = counter(QStringLiteral(R"("minAmount": 0, "maxAmount": 100)"));
    StepperSwipe* stepper = question->stepper();
    QTest::mouseClick(stepper->plusButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(stored(QStringLiteral("count")), Value(11));
    EXPECT_TRUE(question->decorator()->isFocused());

    // A point near the right end of the canvas, at 92 percent of its width. Holding the thumb
    // there makes the counter climb.
    const int right = qRound(stepper->canvas().left() + stepper->canvas().width() * 0.92);
    const QPoint thumb = stepper->thumbCentre().toPoint();
    QTest::mousePress(stepper, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(stepper, thumb + QPoint(30, 0));
    QTest::mouseMove(stepper, QPoint(right, thumb.y()));
    // Lets the repeats of the hold run for 900 units of the manual clock, three steps from 11 to
    // 14, without any waiting.
    clock.advance(900);
    settle();
    EXPECT_EQ(stepper->stepperValue(), 14);
    EXPECT_EQ(stored(QStringLiteral("count")), Value(11));
    QTest::mouseRelease(stepper, Qt::LeftButton, {}, QPoint(right, thumb.y()));
    settle();
    EXPECT_EQ(stored(QStringLiteral("count")), Value(15));
    EXPECT_EQ(question->stepper()->stepperValue(), 15);
}

// Tries a button, an arrow key and a long hold in turn. The hold lasts 1500, longer than the 900
// that moves a live counter by three steps, so a stepper still reacting would show it.
TEST_F(NumberQuestionsTest, ACompletedFormsCounterIgnoresEveryInput) {
    registry->setValue(QStringLiteral("count"), 4);
    CounterWidget* question = counter(QStringLiteral(R"("minAmount": 0, "maxAmount": 9)"));
    completeForm();
    StepperSwipe* stepper = question->stepper();
    QTest::mouseClick(stepper->plusButton(), Qt::LeftButton);
    QTest::keyClick(stepper, Qt::Key_Right);
    const QPoint thumb = stepper->thumbCentre().toPoint();
    QTest::mousePress(stepper, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(stepper, QPoint(stepper->width() - 2, thumb.y()));
    clock.advance(1500);
    QTest::mouseRelease(stepper, Qt::LeftButton, {}, QPoint(stepper->width() - 2, thumb.y()));
    settle();
    EXPECT_EQ(stepper->stepperValue(), 4);
    EXPECT_EQ(stored(QStringLiteral("count")), Value(4));
}

// Needs no window or fixture, since the factories turn a plain map into a model by themselves.
TEST(NumberQuestionModelsTest, ModelsKeepTheirKeysAndDefaults) {
    const auto slider = std::dynamic_pointer_cast<const SliderProperty>(
        SliderPropertyFactory().produceModel(ValueMap()));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minAmount(), 0.0);
    EXPECT_EQ(slider->maxAmount(), 1.0);
    EXPECT_FALSE(slider->divisions().has_value());
    EXPECT_EQ(slider->decimalPlaces(), 0);
    EXPECT_FALSE(slider->addLabel());
    EXPECT_FALSE(slider->needsFormField());
    EXPECT_FALSE(slider->showClearIcon());
    const ValueMap json = slider->toJson();
    EXPECT_EQ(json.value(QStringLiteral("minAmount")), Value(0.0));
    EXPECT_EQ(json.value(QStringLiteral("maxAmount")), Value(1.0));
    // An unset option is left out of the JSON altogether and not written as null, so find() has
    // nothing to point to.
    EXPECT_EQ(json.find(QStringLiteral("divisions")), nullptr);

    ValueMap counterArgs;
    // Counter bounds are whole numbers however they are given: 2.9 loses its fraction and becomes
    // 2, and the text "8" is read as 8. The JSON then holds the whole number, not the text it came
    // from.
    counterArgs.insert(QStringLiteral("minAmount"), 2.9);
    counterArgs.insert(QStringLiteral("maxAmount"), QStringLiteral("8"));
    const auto counter = std::dynamic_pointer_cast<const CounterProperty>(
        CounterPropertyFactory().produceModel(counterArgs));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->minAmount(), 2);
    EXPECT_EQ(counter->maxAmount(), 8);
    EXPECT_EQ(counter->typeName(), QStringLiteral("counter"));
    EXPECT_EQ(counter->toJson().value(QStringLiteral("maxAmount")), Value(qint64(8)));
}

}  // namespace
}  // namespace quillmere::testing
