/*
 * Checks how elements built from JSON behave in a live window: what they show, what they write to
 * the registry and when they belong to the form. A typical test builds an element, changes a
 * registry value or types into the box, calls settle() so that pending events run, and then
 * compares the widget with the store. State is kept beside the answer under the same id with a
 * suffix, such as "~!changed", "~!error" or "~!visible". Refresh counts are compared as
 * differences around a single action, so refreshes caused by building do not disturb them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/element_widgets/element_error_panel.h"
#include "quillmere/src/element_widgets/field_element/field_element_widget_state.h"
#include "quillmere/src/element_widgets/form_element/form_element_builder.h"
#include "quillmere/src/element_widgets/form_element/form_element_widget.h"
#include "quillmere/src/element_widgets/input_question/input_question_widget.h"
#include "quillmere/src/element_widgets/no_ui_panel.h"
#include "support/element_fixture.h"

namespace quillmere::testing {
namespace {

// The id "name" is also the registry key under which the answer is read back. The question neither
// listens to anything nor is required, so tests of those rules write their own JSON.
const QString kNameQuestion = QStringLiteral(
    R"({"type": "input_question", "id": "name", "args": {"caption": "Name",
        "placeholder": "Type a name"}})");

// Elements in a shown window, built the way a form builds them.
class ElementViewsTest : public ElementFixture {
protected:
    // The window has to be shown because isVisible() is true only when all ancestors are visible
    // too. The size is also the starting point for the test that counts refreshes on resizing.
    void SetUp() override {
        window->resize(390, 844);
        window->show();
    }

    // Gives null when the element is of another kind or was not built at all, since qobject_cast
    // passes null through.
    InputQuestionWidget* buildInput(const QString& json) {
        auto* question = qobject_cast<InputQuestionWidget*>(build(json));
        settle();
        return question;
    }

    // Keys go in at the cursor, so the text joins what is already in the box. The line edit is
    // fetched anew on each call because a question can drop it, as it does while hidden; the
    // question must be showing one here.
    void type(InputQuestionWidget* question, const QString& text) {
        QTest::keyClicks(question->lineEdit(), text);
        settle();
    }

    // A missing entry counts as not flagged, so callers need not tell "never set" from "false".
    static bool flagged(const Value& value) { return value == Value(true); }
};

// The placeholder stands once, inside the empty box, not also as a label above it.
TEST_F(ElementViewsTest, ThePlaceholderStandsOnlyInsideTheBox) {
    InputQuestionWidget* question = buildInput(kNameQuestion);
    ASSERT_NE(question, nullptr);
    settle();
    auto* decorator = question->findChild<InputDecorator*>();
    ASSERT_NE(decorator, nullptr);
    // isVisibleTo() asks whether the label line would show if the decorator did, so the answer
    // does not depend on the state of the window.
    EXPECT_FALSE(decorator->labelLine()->isVisibleTo(decorator));
    EXPECT_EQ(question->lineEdit()->placeholderText(), QStringLiteral("Type a name"));
}

TEST_F(ElementViewsTest, TypingSurvivesRefreshesOfTheQuestionAndNewConfigurations) {
    InputQuestionWidget* question = buildInput(kNameQuestion);
    ASSERT_NE(question, nullptr);
    ControlledLineEdit* edit = question->lineEdit();
    // A widget only reports focus while its window is active, so without this the focus check at
    // the end could fail for reasons unrelated to refreshing.
    QApplication::setActiveWindow(window.get());
    edit->setFocus();
    type(question, QStringLiteral("Ada"));
    // Selects one character from position 1, the "d" of "Ada". A line edit that was replaced or
    // had its text set again would lose this selection, which makes it a finer probe than the text
    // alone.
    edit->setSelection(1, 1);

    question->refresh();
    question->reconfigure(nullptr, nullptr);
    settle();

    EXPECT_EQ(stored(QStringLiteral("name")), Value("Ada"));
    // The same pointer proves that the editor was kept, not rebuilt with equal text.
    EXPECT_EQ(question->lineEdit(), edit);
    EXPECT_EQ(edit->text(), QStringLiteral("Ada"));
    EXPECT_EQ(edit->selectionStart(), 1);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("d"));
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(ElementViewsTest, AnAnswerChangeRefreshesOnlyTheElementsListeningToIt) {
    DynamicWidget* listening = build(QStringLiteral(
        R"({"type": "field_element", "id": "a", "listen": ["x"], "args": {"caption": "${x}"}})"));
    DynamicWidget* other = build(QStringLiteral(
        R"({"type": "field_element", "id": "b", "listen": ["y"], "args": {"caption": "${y}"}})"));
    DynamicWidget* silent = build(QStringLiteral(R"({"type": "form_element", "id": "c"})"));
    settle();
    // Counted after settling, so refreshes left over from building are already included in the
    // starting numbers.
    const int listeningBefore = listening->refreshCount();
    const int otherBefore = other->refreshCount();
    const int silentBefore = silent->refreshCount();

    registry->setValue(QStringLiteral("x"), QStringLiteral("Fence line"));
    settle();

    // Exactly one refresh is expected: zero would leave the old caption standing, and two would
    // mean the change was delivered twice.
    EXPECT_EQ(listening->refreshCount(), listeningBefore + 1);
    EXPECT_EQ(other->refreshCount(), otherBefore);
    EXPECT_EQ(silent->refreshCount(), silentBefore);
    auto* frame = qobject_cast<FieldElementFrame*>(listening->content());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->caption()->text(), QStringLiteral("Fence line"));
}

TEST_F(ElementViewsTest, DestroyingElementsLeavesTheSubscriberCountAsBefore) {
    const qsizetype before = registry->subscriberCount();
    // A QPointer turns null when its widget dies, so a widget that went away with an earlier one
    // would be deleted as null, which does nothing.
    std::vector<QPointer<QWidget>> built;
    for (const QString& json :
         {kNameQuestion,
          QStringLiteral(R"({"type": "question", "id": "q", "args": {"requiredIf": true}})"),
          QStringLiteral(R"({"type": "field_element", "id": "f", "listen": ["x",
              "rep\\[\\d*\\].amount"]})")}) {
        build(json);
        // The view last placed in the window is kept, because build() returns null when an error
        // panel takes the element's place.
        built.emplace_back(lastView());
    }
    settle();
    // Without this the final comparison would also pass if the elements had never subscribed.
    ASSERT_GT(registry->subscriberCount(), before);

    for (const QPointer<QWidget>& widget : built) {
        delete widget.data();
    }
    settle();
    EXPECT_EQ(registry->subscriberCount(), before);
    EXPECT_TRUE(form.fields().empty());
}

// A kind whose widget fails while it is made.
class ThrowingBuilder final
    : public DynamicWidgetBuilderOf<ThrowingBuilder, FormElementPropertyFactory,
                                    FormElementWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;

protected:
    // Overrides the step that makes the widget, so the failure happens in the middle of building,
    // after the element's data already exists.
    DynamicWidget* buildRepeatingCustom(std::shared_ptr<ElementData>, QString, RepeaterAncestry,
                                        const ElementContext&) override {
        // The test below expects this text unchanged as the reason on the error panel.
        throw std::runtime_error("broken on purpose");
    }
};

TEST_F(ElementViewsTest, ElementsThatCannotBeMadeShowTheErrorPanelBesideWorkingOnes) {
    // This kind is handed over as ready-made data with its own builder function, so it needs no
    // type name that the JSON route would have to know.
    build(std::make_shared<ElementData>(QStringLiteral("broken"), QStringLiteral("b1"), ValueMap(),
                                        ListenVariables(), registry,
                                        &ThrowingBuilder::dynamicForm));
    // Has to be read before the next build, which replaces the last view.
    auto* throwing = qobject_cast<ElementErrorPanel*>(lastView());
    build(QStringLiteral(
        R"({"type": "question", "id": "v1", "args": {"validators": [{"type": "magic"}]}})"));
    auto* unknownValidator = qobject_cast<ElementErrorPanel*>(lastView());
    InputQuestionWidget* working = buildInput(kNameQuestion);

    ASSERT_NE(throwing, nullptr);
    EXPECT_EQ(throwing->fullId(), QStringLiteral("b1"));
    EXPECT_EQ(throwing->reason(), QStringLiteral("broken on purpose"));
    ASSERT_NE(unknownValidator, nullptr);
    EXPECT_EQ(unknownValidator->fullId(), QStringLiteral("v1"));
    // Only the unknown type's name is looked for, so the rest of the message may be reworded
    // freely.
    EXPECT_TRUE(unknownValidator->reason().contains(QStringLiteral("magic")));
    ASSERT_NE(working, nullptr);
    EXPECT_NE(working->lineEdit(), nullptr);
}

TEST_F(ElementViewsTest, ElementsNestedTooDeepShowTheErrorPanelThere) {
    ElementContext deep = contextFor();
    // The bound is included, so the context is nested kMaxDepth + 1 times, one step more than the
    // constant.
    for (int level = 0; level <= DynamicWidget::kMaxDepth; ++level) {
        deep = deep.nested(window.get());
    }
    // No element comes back, yet a view was still placed in the window, and that is the panel
    // examined next.
    EXPECT_EQ(build(QStringLiteral(R"({"type": "form_element", "id": "deep"})"), deep), nullptr);
    auto* panel = qobject_cast<ElementErrorPanel*>(lastView());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->reason().contains(QStringLiteral("64")));
}

TEST_F(ElementViewsTest, RepeaterListenVariablesRemakeTheElementInPlace) {
    // After JSON unescaping, the first pattern reads rep\[\d*\].amount and matches any row number.
    // The second ends in an unclosed parenthesis and is no valid expression; it must not keep the
    // first from working.
    DynamicWidget* element = build(QStringLiteral(
        R"({"type": "field_element", "id": "sum", "listen": ["rep\\[\\d*\\].amount",
            "rep\\[\\d*\\].broken("]})"));
    settle();
    // Returns how many refreshes a single write caused. The write and settle() sit between the two
    // readings, so earlier activity does not count.
    const auto countAfter = [&](const char* key) {
        const int before = element->refreshCount();
        registry->setValue(QString::fromLatin1(key), 5);
        settle();
        return element->refreshCount() - before;
    };
    EXPECT_EQ(countAfter("rep[0].amount"), 1);
    // The row number has two digits here, to show that the whole index is matched and not just one
    // digit.
    EXPECT_EQ(countAfter("rep[13].amount"), 1);
    EXPECT_EQ(countAfter("total"), 0);
    EXPECT_EQ(countAfter("rep[0].broken"), 0);  // no valid pattern: matches nothing
    // The search covers all levels below the window, so a second copy left behind by remaking the
    // element would be found.
    EXPECT_EQ(window->findChildren<DynamicWidget*>().size(), 1);
    EXPECT_NE(qobject_cast<FieldElementFrame*>(element->content()), nullptr);
}

TEST_F(ElementViewsTest, HiddenElementsTakeNoRoomAndMirrorTheirVisibility) {
    // The ancestry puts the element in instance 2 of "rep", so its id "x" becomes "rep[2].x", and
    // its state keys use that full id too.
    ElementContext inInstance =
        contextFor().withRepeaterParent(RepeaterAncestry{{QStringLiteral("rep"), 2}});
    DynamicWidget* element =
        build(QStringLiteral(R"({"type": "form_element", "id": "x", "listen": ["show"],
            "args": {"visibleIf": "${show}", "upperPadding": 24}})"),
              inInstance);
    settle();
    EXPECT_EQ(element->fullId(), QStringLiteral("rep[2].x"));
    // "show" has no value yet, so a condition that gives nothing leaves the element visible.
    EXPECT_TRUE(element->isVisible());
    // Visibility is stored only while it is false; a visible element has no entry. Readers must
    // therefore take a missing entry as visible.
    EXPECT_TRUE(stored(QStringLiteral("rep[2].x~!visible")).isNull());

    registry->setValue(QStringLiteral("show"), false);
    settle();
    EXPECT_FALSE(element->isVisible());
    EXPECT_EQ(stored(QStringLiteral("rep[2].x~!visible")), Value(false));
    // The content is gone while the element is hidden, not merely invisible, and is made again
    // when it returns.
    EXPECT_EQ(window->findChildren<NoUiPanel*>().size(), 0);

    registry->setValue(QStringLiteral("show"), true);
    settle();
    EXPECT_TRUE(element->isVisible());
    EXPECT_TRUE(stored(QStringLiteral("rep[2].x~!visible")).isNull());
    EXPECT_NE(qobject_cast<NoUiPanel*>(element->content()), nullptr);
    // Space above and the gap below visible content.
    EXPECT_EQ(element->layout()->contentsMargins().top(), 24);
    EXPECT_EQ(element->layout()->contentsMargins().bottom(), 16);
}

TEST_F(ElementViewsTest, AHiddenQuestionLeavesTheFormAndComesBackWithItsAnswer) {
    InputQuestionWidget* question = buildInput(QStringLiteral(
        R"({"type": "input_question", "id": "name", "listen": ["show"],
            "args": {"visibleIf": "${show}", "requiredIf": true}})"));
    type(question, QStringLiteral("Ada"));
    // One field is present before hiding, so the empty list below shows that the question left and
    // not that it never joined.
    ASSERT_EQ(form.fields().size(), 1u);

    registry->setValue(QStringLiteral("show"), false);
    settle();
    EXPECT_TRUE(form.fields().empty());
    // Anyone holding the line edit's pointer across a change of visibility would be left with a
    // dangling one; it has to be asked for again.
    EXPECT_EQ(question->lineEdit(), nullptr);
    // Hiding takes the question out of validation but keeps its answer in the store, which is
    // where the text comes from when the question is shown again.
    EXPECT_EQ(stored(QStringLiteral("name")), Value("Ada"));

    registry->setValue(QStringLiteral("show"), true);
    settle();
    EXPECT_EQ(form.fields().size(), 1u);
    ASSERT_NE(question->lineEdit(), nullptr);
    EXPECT_EQ(question->lineEdit()->text(), QStringLiteral("Ada"));
}

TEST_F(ElementViewsTest, FieldElementsLabelWithTheCaptionOrTheFullId) {
    struct Case {
        const char* args;
        bool labelled;
        const char* label;
        const char* help;
    };
    // With addLabel off, the row still appears once a caption is given; it disappears only in the
    // case with neither caption nor help text. With no caption and addLabel left alone, the id "f"
    // serves as the label.
    const Case cases[] = {
        {R"({})", true, "f", nullptr},
        {R"({"caption": "Site"})", true, "Site", nullptr},
        {R"({"addLabel": false})", false, nullptr, nullptr},
        {R"({"addLabel": false, "caption": "Site", "helpText": "As on the map"})", true, "Site",
         "As on the map"},
    };
    for (const Case& entry : cases) {
        DynamicWidget* element =
            build(QStringLiteral(R"({"type": "field_element", "id": "f", "args": %1})")
                      .arg(QString::fromUtf8(entry.args)));
        settle();
        auto* frame = qobject_cast<FieldElementFrame*>(element->content());
        ASSERT_NE(frame, nullptr) << entry.args;
        EXPECT_EQ(frame->labelRow()->isVisibleTo(frame), entry.labelled) << entry.args;
        // A null label means that the text is not compared, since the row is hidden in that case.
        if (entry.label) {
            EXPECT_EQ(frame->caption()->text(), QString::fromUtf8(entry.label)) << entry.args;
        }
        EXPECT_EQ(frame->helpLine()->isVisibleTo(frame), entry.help != nullptr) << entry.args;
        if (entry.help) {
            EXPECT_EQ(frame->helpLine()->text(), QString::fromUtf8(entry.help));
        }
        // Plain text keeps markup in a caption from being rendered; a caption such as <b>Q</b>
        // appears with its tags.
        EXPECT_EQ(frame->caption()->textFormat(), Qt::PlainText);
        // Each case uses the id "f" again, so the element is removed before the next one is built.
        delete element;
    }
}

TEST_F(ElementViewsTest, TheBaseQuestionShowsTheNoUiPanelWithItsModel) {
    DynamicWidget* element = build(
        QStringLiteral(R"({"type": "question", "id": "q", "args": {"caption": "<b>Q</b>"}})"));
    settle();
    auto* frame = qobject_cast<FieldElementFrame*>(element->content());
    ASSERT_NE(frame, nullptr);
    auto* panel = frame->findChild<NoUiPanel*>();
    ASSERT_NE(panel, nullptr);
    const QString json = panel->jsonText();
    // The start is compared literally, which fixes the order of the first two keys and the indent
    // of two spaces.
    EXPECT_TRUE(json.startsWith(QStringLiteral("{\n  \"id\": \"q\",\n  \"type\": \"question\"")))
        << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral("\"caption\": \"<b>Q</b>\"")));
    EXPECT_EQ(frame->caption()->text(), QStringLiteral("<b>Q</b>"));
}

TEST_F(ElementViewsTest, TheInitialValueComesFromTheStoreTheDefaultOrTheCalculatedValue) {
    struct Case {
        const char* name;
        const char* args;
        // An empty optional means that nothing is stored before the question is built, which
        // differs from storing an empty string.
        std::optional<const char*> storedBefore;
        const char* shown;
        Value storedAfter;
        bool changed;
    };
    // The order of precedence is calculated value, stored answer, default. In the last case
    // "${missing}" gives nothing, so the stored "b" is removed, the box is empty and no change is
    // flagged; a calculated value that gives nothing does not fall back to the stored one.
    const Case cases[] = {
        {"stored wins over the default", R"({"defaultValue": "a"})", "b", "b", Value("b"), true},
        {"the default is stored", R"({"defaultValue": "a"})", std::nullopt, "a", Value("a"), true},
        {"nothing at all", R"({})", std::nullopt, "", Value(), false},
        {"calculated wins over stored", R"({"calculatedValue": "c"})", "b", "c", Value("c"), true},
        {"calculated to none removes", R"({"calculatedValue": "${missing}"})", "b", "", Value(),
         false},
    };
    for (const Case& entry : cases) {
        // The registry outlives the question of each case, so its answer and its flag are cleared
        // or they would leak into the next case.
        registry->removeValue(QStringLiteral("t"));
        registry->removeValue(QStringLiteral("t~!changed"));
        if (entry.storedBefore) {
            registry->setValue(QStringLiteral("t"), QString::fromUtf8(*entry.storedBefore));
        }
        settle();
        InputQuestionWidget* question =
            buildInput(QStringLiteral(R"({"type": "input_question", "id": "t", "args": %1})")
                           .arg(QString::fromUtf8(entry.args)));
        ASSERT_NE(question, nullptr) << entry.name;
        EXPECT_EQ(question->lineEdit()->text(), QString::fromUtf8(entry.shown)) << entry.name;
        EXPECT_EQ(stored(QStringLiteral("t")), entry.storedAfter) << entry.name;
        EXPECT_EQ(flagged(stored(QStringLiteral("t~!changed"))), entry.changed) << entry.name;
        delete question;
        // Lets work left over from the deletion finish before the next case uses the same id.
        settle();
    }
}

TEST_F(ElementViewsTest, AStoredAnswerSurvivesRebuildsThatMakeAFreshController) {
    registry->setValue(QStringLiteral("t"), QStringLiteral("b"));
    InputQuestionWidget* question = buildInput(
        QStringLiteral(R"({"type": "input_question", "id": "t", "args": {"defaultValue": "a"}})"));
    // The default "a" differs from the stored "b", so a rebuild that applied the default again
    // would show at once. Several rounds catch a loss that appears only after the first rebuild.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        question->reconfigure(nullptr, nullptr);
        settle();
        EXPECT_EQ(question->lineEdit()->text(), QStringLiteral("b"));
    }
    EXPECT_EQ(stored(QStringLiteral("t")), Value("b"));
}

TEST_F(ElementViewsTest, ANewCalculatedValueReplacesWhatTheUserTyped) {
    registry->setValue(QStringLiteral("src"), QStringLiteral("c"));
    InputQuestionWidget* question = buildInput(QStringLiteral(
        R"({"type": "input_question", "id": "t", "listen": ["src"],
            "args": {"calculatedValue": "${src}"}})"));
    EXPECT_EQ(question->lineEdit()->text(), QStringLiteral("c"));
    // The key lands behind the calculated "c", giving "cx". When the source changes to "d", the
    // whole text is replaced and the typed "x" is lost.
    type(question, QStringLiteral("x"));
    EXPECT_EQ(stored(QStringLiteral("t")), Value("cx"));

    registry->setValue(QStringLiteral("src"), QStringLiteral("d"));
    settle();
    EXPECT_EQ(question->lineEdit()->text(), QStringLiteral("d"));
    EXPECT_EQ(stored(QStringLiteral("t")), Value("d"));
}

TEST_F(ElementViewsTest, ClearingEmptiesTheFieldAndRemovesTheAnswer) {
    InputQuestionWidget* question = buildInput(kNameQuestion);
    // There is nothing to clear yet, so the button stays hidden until text is typed and hides
    // again after the click.
    EXPECT_FALSE(question->clearButton()->isVisibleTo(question));
    type(question, QStringLiteral("Ada"));
    ASSERT_TRUE(question->clearButton()->isVisibleTo(question));

    QTest::mouseClick(question->clearButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(question->lineEdit()->text(), QString());
    // Clearing removes the entry instead of storing an empty string, while the changed flag stays
    // set because the user did act.
    EXPECT_TRUE(stored(QStringLiteral("name")).isNull());
    EXPECT_TRUE(flagged(stored(QStringLiteral("name~!changed"))));
    EXPECT_FALSE(question->clearButton()->isVisibleTo(question));
}

TEST_F(ElementViewsTest, ARequiredBlankAnswerFailsValidationUntilItIsGiven) {
    registry->setValue(QStringLiteral("req"), true);
    InputQuestionWidget* question = buildInput(QStringLiteral(
        R"({"type": "input_question", "id": "name", "listen": ["req"],
            "args": {"caption": "Name", "requiredIf": "${req}"}})"));
    // Two spaces are typed to show that blank text counts as no answer for a required question.
    type(question, QStringLiteral("  "));
    EXPECT_FALSE(form.validate());
    settle();
    const QString required = QStringLiteral("*This field is required");
    EXPECT_EQ(stored(QStringLiteral("name~!error")), Value(required));
    EXPECT_EQ(question->findChild<InputDecorator*>()->errorLine()->text(), required);
    // The failed check switches the field to validating on each interaction, which is why the
    // typing below needs no further call to validate().
    EXPECT_EQ(question->autovalidateMode(), AutovalidateMode::onUserInteraction);

    type(question, QStringLiteral("A"));  // the field now checks itself
    EXPECT_TRUE(stored(QStringLiteral("name~!error")).isNull());
    // The box held two spaces and "A"; removing the "A" leaves only the spaces, so the error
    // returns.
    QTest::keyClick(question->lineEdit(), Qt::Key_Backspace);
    settle();
    EXPECT_EQ(stored(QStringLiteral("name~!error")), Value(required));

    // Dropping the requirement clears both the error and the required entry without any typing, so
    // no stale message is left in the store.
    registry->setValue(QStringLiteral("req"), false);
    settle();
    EXPECT_TRUE(stored(QStringLiteral("name~!error")).isNull());
    EXPECT_TRUE(stored(QStringLiteral("name~!required")).isNull());
}

TEST_F(ElementViewsTest, AReadOnlyQuestionIsNotValidatedAndTakesNoInput) {
    InputQuestionWidget* question = buildInput(QStringLiteral(
        R"({"type": "input_question", "id": "name",
            "args": {"requiredIf": true, "readonlyIf": true, "defaultValue": "fixed"}})"));
    EXPECT_TRUE(form.validate());
    settle();
    EXPECT_TRUE(stored(QStringLiteral("name~!error")).isNull());
    EXPECT_EQ(stored(QStringLiteral("name~!readonly")), Value(true));
    // The default fills the box, which would normally bring up the clear button, but a read-only
    // question keeps it hidden.
    EXPECT_FALSE(question->clearButton()->isVisibleTo(question));
    EXPECT_TRUE(question->lineEdit()->isReadOnly());
}

TEST_F(ElementViewsTest, ACompletedFormLocksEveryQuestionUntilItIsReopened) {
    InputQuestionWidget* question = buildInput(kNameQuestion);
    type(question, QStringLiteral("Ada"));
    // Completion is an ordinary registry entry that the question reacts to although its JSON lists
    // nothing to listen to.
    registry->setValue(QStringLiteral("Form~!Completed"), true, QStringLiteral("Form"));
    settle();
    EXPECT_TRUE(question->lineEdit()->isReadOnly());
    EXPECT_FALSE(question->clearButton()->isVisibleTo(question));

    // Reopening removes the entry instead of setting it to false, and passes the same "Form"
    // argument that was used to write it.
    registry->removeValue(QStringLiteral("Form~!Completed"), QStringLiteral("Form"));
    settle();
    EXPECT_FALSE(question->lineEdit()->isReadOnly());
    // The answer is still in the box, so the clear button returns together with editing.
    EXPECT_TRUE(question->clearButton()->isVisibleTo(question));
}

TEST_F(ElementViewsTest, AQuestionWithoutAFormFieldIsNotValidatedByTheForm) {
    DynamicWidget* element = build(QStringLiteral(
        R"({"type": "input_question", "id": "n", "args": {"needsFormField": false,
            "requiredIf": true}})"));
    settle();
    // With needsFormField off, the question never joins the form. The form then has no fields to
    // check and passes, although the question is required and blank.
    EXPECT_TRUE(form.fields().empty());
    EXPECT_TRUE(form.validate());
    EXPECT_NE(element->findChild<NoUiPanel*>(), nullptr);
}

TEST_F(ElementViewsTest, WritesOfOthersReachTheQuestionButItsOwnDoNotComeBack) {
    InputQuestionWidget* question = buildInput(kNameQuestion);
    EXPECT_TRUE(stored(QStringLiteral("name~!changed")).isNull());
    registry->setValue(QStringLiteral("name"), QStringLiteral("From a function"));
    settle();
    // A write from elsewhere replaces the text in the box and also sets the changed flag, just as
    // typing does.
    EXPECT_EQ(question->lineEdit()->text(), QStringLiteral("From a function"));
    EXPECT_TRUE(flagged(stored(QStringLiteral("name~!changed"))));

    type(question, QStringLiteral("!"));
    const int refreshes = question->refreshCount();
    settle();
    EXPECT_EQ(question->refreshCount(), refreshes);
    // The "!" ends up last, so the cursor must stand at the end after the outside write.
    EXPECT_EQ(question->lineEdit()->text(), QStringLiteral("From a function!"));
}

TEST_F(ElementViewsTest, AResizeRefreshesTheFormOnlyWhenTheDeviceShapeChanges) {
    DynamicWidget* element = build(kNameQuestion);
    settle();
    const auto refreshesAfterResize = [&](int width, int height) {
        const int before = element->refreshCount();
        window->resize(width, height);
        settle();
        return element->refreshCount() - before;
    };
    // The window keeps its last size, so the order of these calls matters. From 390 by 844, a step
    // to 400 by 800 keeps the shape; 800 by 1280 and then its turned form each change it once;
    // 1300 by 820 stays within the last shape.
    EXPECT_EQ(refreshesAfterResize(400, 800), 0);
    EXPECT_EQ(refreshesAfterResize(800, 1280), 1);
    EXPECT_EQ(refreshesAfterResize(1280, 800), 1);
    EXPECT_EQ(refreshesAfterResize(1300, 820), 0);
}

// A caption takes the row's width before it wraps, with the required mark right after its text.
TEST_F(ElementViewsTest, ACaptionWrapsOnlyWhenTheRowHasNoRoomForItsLine) {
    const struct {
        const char* caption;
        bool wraps;
    } cases[] = {
        {"Slope gradient (degrees, surveyed)", false},
        {"Distance from the nearest waterway to the fence line, measured along the ground "
         "at right angles to the flow",
         true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.caption);
        // The caption is pasted into the JSON unescaped, so a quote or backslash in a new case
        // would break the document.
        DynamicWidget* element =
            build(QStringLiteral(R"({"type": "question", "id": "q", "args": {"caption": "%1",
                "requiredIf": true}})")
                      .arg(QLatin1String(entry.caption)));
        settle();
        auto* frame = qobject_cast<FieldElementFrame*>(element->content());
        ASSERT_NE(frame, nullptr);
        QLabel* caption = frame->caption();
        const int lineHeight = caption->fontMetrics().height();
        // One and a half lines separates the two outcomes: at a line height of 20 the limit is 30,
        // so a single line of 20 lies below it and two lines of 40 above. Small margins around the
        // text do not tip the result.
        EXPECT_EQ(caption->height() > lineHeight * 3 / 2, entry.wraps) << caption->height();
        // The caption must end within the frame, so a long text that ran past the edge instead of
        // wrapping would fail here.
        EXPECT_LE(caption->geometry().right(), frame->width());
        EXPECT_TRUE(caption->isVisible());
        delete element;
    }
}

}  // namespace
}  // namespace quillmere::testing
