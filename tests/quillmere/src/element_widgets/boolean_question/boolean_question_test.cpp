/*
 * Builds yes-or-no questions from JSON definitions, clicks them in a real window and compares the
 * stored answer with what the control shows. Each question is made by one helper, which adds a
 * recording change callback; the tap helpers then drive its switch, check box, row or buttons, and
 * the answer is read back from the registry under the question's id. Errors are read from the
 * registry too, after validating the form. Answers stay in the registry, so cases that build
 * several questions give each its own id, and a starting answer is stored before the question is
 * built.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/custom_widgets/boolean_check_box.h"
#include "quillmere/src/custom_widgets/control_tile.h"
#include "quillmere/src/custom_widgets/option_button.h"
#include "quillmere/src/custom_widgets/option_choice_control.h"
#include "quillmere/src/custom_widgets/tappable_input_frame.h"
#include "quillmere/src/custom_widgets/toggle_switch.h"
#include "quillmere/src/element_widgets/boolean_question/boolean_property.h"
#include "quillmere/src/element_widgets/boolean_question/boolean_widget.h"
#include "quillmere/src/models/property_entries/held_value.h"
#include "quillmere/src/registry/element_data.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "support/element_fixture.h"
#include "test_deadline.h"

namespace quillmere::testing {
namespace {

// Boolean questions in a shown window; onChanged records what it is given.
class BooleanQuestionTest : public ElementFixture {
protected:
    // A widget has keyboard focus only in an active window, and the switch case asserts hasFocus,
    // so the window is shown and activated before a question is built. The result of the wait is
    // dropped: if activation never comes, the case goes on and the focus check is what fails.
    BooleanQuestionTest() {
        window->resize(kPhonePortrait.toSize());
        window->show();
        window->activateWindow();
        static_cast<void>(
            QTest::qWaitForWindowActive(window.get(), tarnwell::testing::remainingTestWaitMs()));
    }

    // Takes the arguments as JSON pairs without their outer braces, so an empty string means all
    // defaults. They must parse, since the result is dereferenced at once. A callback cannot be
    // written in JSON, so it is put into the argument map afterwards, and that map has to be
    // inserted back into the element because it is a separate object. The finished question is
    // found by its id as object name, and is null if no such widget was built.
    BooleanWidget* boolean(const QString& args, const QString& id = QStringLiteral("b")) {
        Value definition = *Serialiser::deSerialize(
            QStringLiteral(R"({"type": "boolean", "id": "%1", "args": {%2}})").arg(id, args),
            false);
        ValueMap element = *definition.asMap();
        ValueMap argMap = *element.find(QStringLiteral("args"))->asMap();
        argMap.insert(QStringLiteral("onChanged"),
                      Value::of(HeldValue<ValueCallback>(ValueCallback(
                          QStringLiteral("record"),
                          [this](const Value& value) { changes.push_back(value); }))));
        element.insert(QStringLiteral("args"), argMap);
        build(ElementData::read(Value(element), registry));
        settle();
        return window->findChild<BooleanWidget*>(id);
    }

    // "true", "false" or "none" as stored.
    QString storedText(const QString& key = QStringLiteral("b")) const {
        const Value value = stored(key);
        if (value.isNull()) {
            return QStringLiteral("none");
        }
        // A stored value that is neither null nor a bool gives "other", so a text or number left
        // in the registry cannot pass for an answer.
        const bool* flag = value.asBool();
        return flag ? (*flag ? QStringLiteral("true") : QStringLiteral("false"))
                    : QStringLiteral("other");
    }

    // A failed ASSERT leaves only this helper, not the calling test, which goes on to its next
    // expectation. A null target is therefore reported here and not clicked.
    void tap(QWidget* target) {
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton);
        settle();
    }
    // A tap at the frame's left edge, away from a switch at its end.
    void tapEdge(QWidget* target, int x = 4) {
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(x, target->height() / 2));
        settle();
    }
    void tapButton(OptionChoiceControl* control, const QString& text) {
        for (OptionButton* button : control->optionButtons()) {
            if (button->text() == text) {
                tap(button);
                return;
            }
        }
        FAIL() << text.toStdString();
    }
    QStringList checkedButtons(OptionChoiceControl* control) {
        QStringList texts;
        for (OptionButton* button : control->optionButtons()) {
            if (button->isChecked()) {
                texts << button->text();
            }
        }
        return texts;
    }
    // Validates the whole form, then reads the message kept beside the answer under the key with
    // "~!error" added, such as "b~!error". Nothing is returned where no text is stored there,
    // which is how a passing question looks.
    std::optional<QString> errorAfterValidating(const QString& key = QStringLiteral("b")) {
        form.validate();
        settle();
        const Value error = stored(key + QStringLiteral("~!error"));
        return error.asText() ? std::optional<QString>(*error.asText()) : std::nullopt;
    }
    void completeForm() {
        registry->setValue(EngineKeys::formCompleted, true);
        settle();
    }

    std::vector<Value> changes;
};

// A tri-state question cannot be shown by a switch, so the two settings affect each other. With no
// display type given, asking for three states picks the check box instead of the switch. A switch
// type named outright wins, and the tri-state setting is read as false. An unknown name such as
// "sideways" falls back to the plain switch.
TEST_F(BooleanQuestionTest, TheDisplayTypeAndTriStateFollowTheDefinition) {
    struct Case {
        const char* args;
        BooleanDisplayType displayType;
        bool triState;
    };
    int index = 0;
    for (const Case& row :
         {Case{"", BooleanDisplayType::switchOnly, false},
          Case{R"("triState": true)", BooleanDisplayType::checkboxOnly, true},
          Case{R"("displayType": "switchTile", "triState": true)", BooleanDisplayType::switchTile,
               false},
          Case{R"("displayType": "switchOnly", "triState": true)", BooleanDisplayType::switchOnly,
               false},
          Case{R"("displayType": "sideways")", BooleanDisplayType::switchOnly, false},
          Case{R"("displayType": "dropdown", "triState": true)", BooleanDisplayType::dropdown,
               true},
          Case{R"("displayType": "checkboxTile")", BooleanDisplayType::checkboxTile, false}}) {
        SCOPED_TRACE(row.args);
        BooleanWidget* question =
            boolean(QString::fromUtf8(row.args), QStringLiteral("b%1").arg(++index));
        ASSERT_NE(question, nullptr);
        // Casting to a reference throws if the properties are of another type, so a wrong model
        // fails here instead of being read.
        const auto& model = dynamic_cast<const BooleanProperty&>(question->properties());
        EXPECT_EQ(model.displayType(), row.displayType);
        EXPECT_EQ(model.triState(), row.triState);
    }
}

TEST_F(BooleanQuestionTest, TheModelReadsItsKeysWithTheirDefaults) {
    BooleanWidget* question = boolean(QStringLiteral(R"("requiredIf": true)"));
    const auto& model = dynamic_cast<const BooleanProperty&>(question->properties());
    EXPECT_EQ(model.typeName(), "boolean");
    EXPECT_EQ(model.falseText(), "Off");
    EXPECT_EQ(model.trueText(), "On");
    EXPECT_EQ(model.unselectedText(), "[unselected]");
    EXPECT_FALSE(model.addLabel());
    EXPECT_FALSE(model.needsFormField());
    EXPECT_FALSE(model.showClearIcon());
    EXPECT_EQ(model.controller(), nullptr);
    EXPECT_EQ(model.autovalidateMode(), AutovalidateMode::onUserInteraction);
    const ValueMap json = model.toJson();
    EXPECT_EQ(json.value(QStringLiteral("displayType")), Value(QStringLiteral("switchOnly")));
    EXPECT_EQ(json.value(QStringLiteral("triState")), Value(false));
    EXPECT_EQ(json.value(QStringLiteral("onChanged")), Value(QStringLiteral("record")));
}

TEST_F(BooleanQuestionTest, TheSwitchAndItsWholeFrameToggleTheAnswer) {
    BooleanWidget* question = boolean(QString());
    ASSERT_NE(question->switchFrame(), nullptr);
    EXPECT_EQ(storedText(), "none");
    EXPECT_FALSE(question->toggleSwitch()->isChecked());

    // No answer and false look the same on a switch, so the first tap on an unanswered question
    // stores true. The tap lands on the frame, yet focus must move to the switch inside it.
    tapEdge(question->switchFrame());
    EXPECT_EQ(storedText(), "true");
    EXPECT_TRUE(question->toggleSwitch()->isChecked());
    EXPECT_TRUE(question->toggleSwitch()->hasFocus());
    EXPECT_TRUE(question->isFocused());

    tap(question->toggleSwitch());
    EXPECT_EQ(storedText(), "false");
    EXPECT_FALSE(question->toggleSwitch()->isChecked());
    EXPECT_EQ(changes, (std::vector<Value>{Value(true), Value(false)}));
}

TEST_F(BooleanQuestionTest, TheSwitchRowShowsItsTitleAndHelpAndToggles) {
    BooleanWidget* question = boolean(QStringLiteral(
        R"("displayType": "switchTile", "caption": "Gate closed", "helpText": "Check the latch", "requiredIf": true)"));
    ControlTile* row = question->tile();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->titleLine()->text(), "Gate closed");
    // Asking for visibility relative to the row leaves out whether the row's own parents are on
    // screen.
    EXPECT_TRUE(row->markLine()->isVisibleTo(row));
    EXPECT_EQ(row->subtitleLine()->text(), "Check the latch");
    tapEdge(row);
    EXPECT_EQ(storedText(), "true");
    tap(question->toggleSwitch());
    EXPECT_EQ(storedText(), "false");
}

TEST_F(BooleanQuestionTest, TheCheckBoxCyclesAndItsFrameGivesTheOpposite) {
    struct Case {
        bool triState;
        const char* stored;  // JSON, or null for none
        bool onFrame;
        const char* expected;
    };
    int index = 0;
    // Tapping the box steps through its states, while tapping the frame gives the opposite of the
    // answer. With none stored, the box therefore goes to false but the frame to true. With three
    // states and true stored, the box goes to none, but the frame skips that and goes to false.
    for (const Case& row :
         {Case{false, nullptr, true, "true"}, Case{false, nullptr, false, "false"},
          Case{false, "true", false, "false"}, Case{true, "true", false, "none"},
          Case{true, "false", false, "true"}, Case{true, "true", true, "false"}}) {
        const QString id = QStringLiteral("c%1").arg(++index);
        SCOPED_TRACE(id.toStdString());
        if (row.stored) {
            registry->setValue(id, QString::fromUtf8(row.stored) == "true");
        }
        BooleanWidget* question =
            boolean(QStringLiteral(R"("displayType": "checkboxOnly", "triState": %1)")
                        .arg(row.triState ? "true" : "false"),
                    id);
        CheckboxFormField* field = question->checkboxField();
        ASSERT_NE(field, nullptr);
        if (!row.stored) {
            // No answer shows the indeterminate mark.
            EXPECT_EQ(field->checkBox()->value(), std::nullopt);
        }
        if (row.onFrame) {
            // Eight pixels from the right end keeps the click on the frame and off the box.
            tapEdge(field->frame(), field->frame()->width() - 8);
        } else {
            tap(field->checkBox());
        }
        EXPECT_EQ(storedText(id), QString::fromUtf8(row.expected));
        EXPECT_EQ(field->checkBox()->value(), field->value());
    }
}

// The row steps through the states as the box does, unlike the frame of a lone check box. From
// false, three taps give true, none and false again, so the third one closes the cycle.
TEST_F(BooleanQuestionTest, TheCheckBoxRowWithThreeStatesGoesTickedNoneEmpty) {
    registry->setValue(QStringLiteral("b"), false);
    BooleanWidget* question = boolean(
        QStringLiteral(R"("displayType": "checkboxTile", "triState": true, "caption": "Fenced")"));
    ControlTile* row = question->tile();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->titleLine()->text(), "Fenced");
    QStringList seen;
    for (int step = 0; step < 3; ++step) {
        tapEdge(row, row->width() - 8);
        seen << storedText();
    }
    EXPECT_EQ(seen, (QStringList{"true", "none", "false"}));
}

// Pressing the button that is already chosen flips the answer instead of clearing it, so a second
// press on "On" stores false and leaves "Off" checked. Once given, an answer cannot be taken back
// to none this way.
TEST_F(BooleanQuestionTest, TheButtonsAnswerTrueThenFalseButNeverNone) {
    BooleanWidget* question = boolean(QStringLiteral(R"("displayType": "button")"));
    SingleSelectOptionFormField* field = question->buttonField();
    ASSERT_NE(field, nullptr);
    QStringList texts;
    for (OptionButton* button : field->control()->optionButtons()) {
        texts << button->text();
    }
    EXPECT_EQ(texts, (QStringList{"On", "Off"}));
    tapButton(question->buttonField()->control(), "On");
    EXPECT_EQ(storedText(), "true");
    tapButton(question->buttonField()->control(), "On");
    EXPECT_EQ(storedText(), "false");
    EXPECT_EQ(checkedButtons(question->buttonField()->control()), QStringList{"Off"});
}

TEST_F(BooleanQuestionTest, TheDropDownOffersNoAnswerOnlyWithThreeStates) {
    BooleanWidget* two = boolean(QStringLiteral(R"("displayType": "dropdown")"), "two");
    QComboBox* twoCombo = two->dropdownField()->comboBox();
    ASSERT_EQ(twoCombo->count(), 2);
    EXPECT_EQ(twoCombo->itemText(0), "On");

    registry->setValue(QStringLiteral("b"), true);
    BooleanWidget* three =
        boolean(QStringLiteral(R"("displayType": "dropdown", "triState": true)"));
    QComboBox* combo = three->dropdownField()->comboBox();
    QStringList texts;
    for (int index = 0; index < combo->count(); ++index) {
        texts << combo->itemText(index);
    }
    EXPECT_EQ(texts, (QStringList{"[unselected]", "On", "Off"}));
    EXPECT_EQ(combo->currentIndex(), 1);
    // The signal is emitted directly to stand for a choice by the user, because setting the index
    // from code does not emit activated.
    emit combo->activated(0);
    settle();
    EXPECT_EQ(storedText(), "none");
    // The callback is given false for the cleared answer although the registry holds none, so a
    // listener cannot tell the two apart from the value alone.
    EXPECT_EQ(changes, std::vector<Value>{Value(false)});
    EXPECT_EQ(three->dropdownField()->comboBox()->currentIndex(), 0);
}

// False has to count as an answer, or a required question could never be answered with "Off". The
// drop-down has two entries here, so index 1 is "Off"; its field is null for the button display,
// which selects the other branch.
TEST_F(BooleanQuestionTest, ARequiredChoiceWithoutAnAnswerFailsAndFalseIsAnAnswer) {
    for (const char* displayType : {"dropdown", "button"}) {
        SCOPED_TRACE(displayType);
        const QString id = QString::fromLatin1(displayType);
        BooleanWidget* question =
            boolean(QStringLiteral(R"("displayType": "%1", "requiredIf": true)").arg(id), id);
        EXPECT_EQ(errorAfterValidating(id), QStringLiteral("*This field is required"));
        if (auto* dropdown = question->dropdownField()) {
            emit dropdown->comboBox()->activated(1);
        } else {
            tapButton(question->buttonField()->control(), "Off");
        }
        settle();
        EXPECT_EQ(storedText(id), "false");
        EXPECT_EQ(errorAfterValidating(id), std::nullopt);
    }
}

// An untouched switch looks off, just as it does after answering false, so only validation shows
// the difference. Two taps go from none to true to false, and the error disappears although the
// switch looks as it did at the start.
TEST_F(BooleanQuestionTest, ARequiredSwitchInAFormFieldNeedsAToggle) {
    BooleanWidget* question =
        boolean(QStringLiteral(R"("requiredIf": true, "needsFormField": true)"));
    ASSERT_NE(question->formField(), nullptr);
    EXPECT_FALSE(question->toggleSwitch()->isChecked());
    EXPECT_EQ(errorAfterValidating(), QStringLiteral("*This field is required"));
    tap(question->toggleSwitch());
    tap(question->toggleSwitch());
    EXPECT_EQ(storedText(), "false");
    EXPECT_EQ(question->formField()->value(), std::optional<bool>(false));
    EXPECT_EQ(errorAfterValidating(), std::nullopt);
}

// Both questions are built before the form is completed, so they have to react to the change and
// not just read it when created. The taps cover switch, frames and check box, and neither an
// answer nor a callback may come from them.
TEST_F(BooleanQuestionTest, ACompletedFormTakesNoTaps) {
    BooleanWidget* toggle = boolean(QString(), "toggle");
    BooleanWidget* box = boolean(QStringLiteral(R"("displayType": "checkboxOnly")"), "box");
    completeForm();
    tap(toggle->toggleSwitch());
    tapEdge(toggle->switchFrame());
    tapEdge(box->checkboxField()->frame(), box->checkboxField()->frame()->width() - 8);
    tap(box->checkboxField()->checkBox());
    EXPECT_EQ(storedText("toggle"), "none");
    EXPECT_EQ(storedText("box"), "none");
    EXPECT_FALSE(toggle->toggleSwitch()->isEnabled());
    EXPECT_TRUE(changes.empty());
}

// Stored texts are read by the boolean converter; other values are no answer.
TEST_F(BooleanQuestionTest, StoredTextsAndNumbersAreReadAsTheConverterReadsThem) {
    struct Case {
        Value stored;
        std::optional<bool> shown;
    };
    int index = 0;
    // Text matching ignores case, so "TRUE" reads as true. Any text gives an answer: "1" and
    // "maybe" are both false, not none. The number 5 is not text, so it gives no answer and the
    // box shows the indeterminate mark.
    for (const Case& row :
         {Case{Value(QStringLiteral("yes")), true}, Case{Value(QStringLiteral("TRUE")), true},
          Case{Value(QStringLiteral("1")), false}, Case{Value(QStringLiteral("maybe")), false},
          Case{Value(5), std::nullopt}}) {
        const QString id = QStringLiteral("s%1").arg(++index);
        SCOPED_TRACE(id.toStdString());
        registry->setValue(id, row.stored);
        BooleanWidget* question = boolean(QStringLiteral(R"("displayType": "checkboxOnly")"), id);
        EXPECT_EQ(question->value(), row.shown);
        EXPECT_EQ(question->checkboxField()->checkBox()->value(), row.shown);
    }
}

}  // namespace
}  // namespace quillmere::testing
