/*
 * Tests a form from opening to validated data: which questions take part in validation, which
 * entries are handed out for storing, and how completion and rebuilding affect the views. Each
 * test writes a definition as JSON, opens it through the fixture with optional stored answers,
 * then acts through the engine, the registry or the keyboard. The engine and the views share the
 * registry's store, so most checks read an outcome back from there. Calls to settle let pending
 * events run before a view is inspected.
 */
#include "quillmere/src/element_widgets/form/form_widget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>

#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/element_widgets/element_error_panel.h"
#include "quillmere/src/element_widgets/unknown_element/unknown_element_widget.h"
#include "quillmere/src/form_widgets/form_container.h"
#include "quillmere/src/functions/i_function_host.h"
#include "quillmere/src/registry/engine_object.h"
#include "quillmere/src/reusable_widgets/expression_evaluations_viewer.h"
#include "support/form_fixture.h"
#include "support/printers.h"

namespace quillmere::testing {
namespace {

// The extra arguments are inserted directly before "children", so a non-empty formArgs must end
// with its own comma. Both places are filled in a single pass, so a percent sign in one text is
// not taken as a place for the other.
QString formOf(const QString& children, const QString& formArgs = QString()) {
    return QStringLiteral(R"({"type": "dynamic_form", "id": "f", "args": {%1"children": [%2]}})")
        .arg(formArgs, children);
}

const QString kRequiredName = QStringLiteral(
    R"({"type": "input_question", "id": "name", "args": {"caption": "Name", "requiredIf": true}})");

class FormWidgetTest : public FormFixture {};

// One row of the validation table. The keys in kept must be in the returned data and those in left
// must be absent; a key in neither list is not checked.
struct ValidationCase {
    const char* behaviour;
    QString children;
    ValueMap answers;
    bool valid;
    QStringList kept;
    QStringList left;
};

TEST_F(FormWidgetTest, ValidatesTheQuestionsItShowsAndGivesTheDataToStore) {
    const QString hiddenGate = QStringLiteral(
        R"({"type": "input_question", "id": "gate", "args": {"requiredIf": true, "visibleIf": false}})");
    const QString noField = QStringLiteral(
        R"({"type": "input_question", "id": "bare", "args": {"requiredIf": true, "needsFormField": false}})");
    // The first two rows show how the outcome changes the data. A failed form keeps property
    // entries such as "name~!error", while a form that passes gives "name" without
    // "name~!required" or "name~!changed". The handle and form state are engine objects and are
    // left out either way.
    const std::vector<ValidationCase> cases = {
        {"a required empty question fails; every entry but the engine objects is kept",
         kRequiredName,
         {},
         false,
         {"name~!error", "name~!required"},
         {"f~#key", "f~#formState"}},
        {"an answered form passes with only the answers of shown elements",
         kRequiredName,
         {{"name", "Ada"}},
         true,
         {"name"},
         {"name~!required", "name~!changed", "f~#key", "f~#formState"}},
        {"a hidden required question neither fails the form nor gives its answer",
         kRequiredName + "," + hiddenGate,
         {{"name", "Ada"}, {"gate", "1234"}},
         true,
         {"name"},
         {"gate", "gate~!visible"}},
        {"a question inside a hidden container is not validated; its stored answer stays",
         QStringLiteral(R"({"type": "container_element", "id": "box", "args": {"visibleIf": false,
             "children": [{"type": "input_question", "id": "inner", "args": {"requiredIf": true}}]}})"),
         {{"inner", "kept"}},
         true,
         {"inner"},
         {"inner~!error", "box"}},
        {"a question without a form field is never validated",
         noField,
         {},
         true,
         {},
         {"bare~!error"}},
    };
    for (const ValidationCase& row : cases) {
        SCOPED_TRACE(row.behaviour);
        // A new engine for each row keeps the answers, errors and outcome of one definition from
        // reaching the next.
        engine = FormsEngine::create({});
        ASSERT_NE(open(formOf(row.children), row.answers), nullptr);
        // This call validates and also stores the outcome, which is why the stored flag is
        // compared only afterwards.
        const ValidData result = engine->getValidatedData();
        EXPECT_EQ(result.valid, row.valid);
        for (const QString& key : row.kept) {
            EXPECT_TRUE(result.data.contains(key)) << key.toStdString();
        }
        for (const QString& key : row.left) {
            EXPECT_FALSE(result.data.contains(key)) << key.toStdString();
        }
        EXPECT_EQ(stored(EngineKeys::formValidation), Value(row.valid));
    }
}

TEST_F(FormWidgetTest, TheDataHoldsThePreviousOutcomeAndEditsAfterAFailureRevalidate) {
    ASSERT_NE(open(formOf(kRequiredName)), nullptr);
    EXPECT_FALSE(engine->getValidatedData().valid);
    settle();
    // The first failure switches the form to checking on user edits. The typing below relies on
    // this, since no validation is asked for there.
    EXPECT_EQ(form->autovalidateMode(), AutovalidateMode::onUserInteraction);
    EXPECT_EQ(stored("name~!error"), Value("*This field is required"));

    // No explicit validation: the edit itself checks the form again.
    type("name", "A");
    EXPECT_TRUE(stored("name~!error").isNull());

    const ValidData second = engine->getValidatedData();
    EXPECT_TRUE(second.valid);
    // The data is gathered before the new outcome is stored. The first call stored false, so the
    // second call's data still carries false while the store already holds true.
    EXPECT_EQ(second.data.value(EngineKeys::formValidation), Value(false));
    EXPECT_EQ(stored(EngineKeys::formValidation), Value(true));
}

TEST_F(FormWidgetTest, AQuestionHiddenAndShownAgainTakesPartInValidationAgain) {
    // The question listens to "show", so a change of that value evaluates visibleIf again. It has
    // no answer throughout, so the form fails exactly while the question is visible: fails for
    // "yes", passes for "no", fails again for "yes".
    const QString shownOnRequest = QStringLiteral(
        R"({"type": "input_question", "id": "gate", "listen": ["show"],
            "args": {"requiredIf": true, "visibleIf": "${show == 'yes'}"}})");
    ASSERT_NE(open(formOf(shownOnRequest), {{"show", "yes"}}), nullptr);
    EXPECT_FALSE(engine->getValidatedData().valid);

    engine->registry()->setValue("show", "no");
    settle();
    // The question's view is still found while hidden. Only its form field is gone, and that takes
    // it out of validation.
    EXPECT_EQ(question("gate")->formField(), nullptr);
    EXPECT_TRUE(engine->getValidatedData().valid);

    engine->registry()->setValue("show", "yes");
    settle();
    // Becoming visible has to create and register a field again; otherwise the form would pass
    // with a required question left empty.
    EXPECT_NE(question("gate")->formField(), nullptr);
    EXPECT_FALSE(engine->getValidatedData().valid);
}

TEST_F(FormWidgetTest, CompletionMakesEveryQuestionReadOnlyAndNotCompletedRemovesTheFlag) {
    ASSERT_NE(open(formOf(kRequiredName), {{"name", "Ada"}}), nullptr);
    // The key of the flag is returned for true and for false alike, so the return value does not
    // tell whether the form is now completed.
    EXPECT_EQ(engine->completeForm(true), EngineKeys::formCompleted);
    EXPECT_EQ(stored(EngineKeys::formCompleted), Value(true));
    settle();
    EXPECT_TRUE(question("name")->lineEdit()->isReadOnly());

    EXPECT_EQ(engine->completeForm(false), EngineKeys::formCompleted);
    // Undoing completion removes the entry instead of storing false, so a reader has to treat a
    // missing flag as not completed.
    EXPECT_TRUE(stored(EngineKeys::formCompleted).isNull());
    settle();
    EXPECT_FALSE(question("name")->lineEdit()->isReadOnly());
}

TEST_F(FormWidgetTest, StoredCompletedAnswersOpenTheFormReadOnly) {
    // The flag arrives with the stored answers and completeForm is never called, so the question
    // must read it when its view is first built.
    ASSERT_NE(open(formOf(kRequiredName), {{"name", "Ada"}, {EngineKeys::formCompleted, true}}),
              nullptr);
    EXPECT_TRUE(question("name")->lineEdit()->isReadOnly());
}

TEST_F(FormWidgetTest, TheFormIsFoundThroughTheStoreOnlyOnceItsViewHasStarted) {
    // Opens the form on the engine directly, without the fixture's step that starts the view.
    // Until then there is no form state, and asking for validated data throws instead of giving an
    // empty result.
    engine->open(17, formOf(kRequiredName), AppMode::dev, analytics, {}, lookup, paths);
    EXPECT_EQ(engine->getForm(), nullptr);
    EXPECT_THROW(engine->getValidatedData(), std::logic_error);

    engine = FormsEngine::create({});
    ASSERT_NE(open(formOf(kRequiredName)), nullptr);
    ASSERT_NE(engine->getForm(), nullptr);
    const Value handle = stored("f~#key");
    // The cast gives null for a value of another type. The form reached through the stored handle
    // must be the very one the engine returns, since functions use the first way and the engine
    // the second.
    const auto* host = handle.as<EngineObject<std::shared_ptr<IFunctionHost>>>();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->object()->enclosingForm(), engine->getForm());
}

TEST_F(FormWidgetTest, LaysOutTheViewerThenTheChildrenInDefinitionOrderInAScrollArea) {
    // The ids run "b" then "a", so a layout sorted by id would fail the order checks.
    const QString children = QStringLiteral(
        R"({"type": "input_question", "id": "b"}, {"type": "input_question", "id": "a"},
                          {"type": "mystery_widget", "id": "odd"})");
    ASSERT_NE(open(formOf(children)), nullptr);
    ASSERT_NE(form->scrollArea(), nullptr);
    QLayout* column = form->scrollArea()->widget()->layout();
    // The viewer takes the first place in the column, so the child at index n sits at layout item
    // n + 1.
    EXPECT_EQ(column->itemAt(0)->widget(), form->evaluationsViewer());
    const std::vector<QWidget*> views = form->childViews();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0]->objectName(), "b");
    EXPECT_EQ(views[1]->objectName(), "a");
    EXPECT_EQ(column->itemAt(1)->widget(), views[0]);
    // An unknown kind shows the line naming it; the rest of the form builds.
    auto* unknown = qobject_cast<UnknownElementWidget*>(views[2]);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->typeLine()->text(), "Unknown element type: mystery_widget");

    // A rebuild keeps the children's views, so typing survives it.
    type("a", "xy");
    form->refresh();
    settle();
    // Comparing pointers shows that the view was kept, not replaced by an equal one.
    EXPECT_EQ(form->childViews()[1], views[1]);
    EXPECT_EQ(question("a")->lineEdit()->text(), "xy");
}

TEST_F(FormWidgetTest, AChildWithoutIdKeepsItsViewAndAnswerWhenTheFormRebuilds) {
    // The definition names no id, so the test cannot know the storage key in advance. It finds the
    // view by position and later asks it for its fullId.
    ASSERT_NE(open(formOf(R"({"type": "input_question", "args": {"caption": "Note"}})")), nullptr);
    auto* note = qobject_cast<InputQuestionWidget*>(form->childViews().at(0));
    ASSERT_NE(note, nullptr);
    QTest::keyClicks(note->lineEdit(), "kept");
    settle();
    form->refresh();
    settle();
    EXPECT_EQ(form->childViews().at(0), note);
    EXPECT_EQ(stored(note->fullId()), Value("kept"));
}

TEST_F(FormWidgetTest, CallsTheFormsChangeCallbackOnEveryFieldChange) {
    // Each call flips the flag stored under "changes", which starts out missing: the first key
    // makes it true, the second false. A callback that ran twice for one key, or not at all, would
    // leave the wrong value. The text ends with a comma because formOf needs it.
    const QString args = QStringLiteral(R"("onChanged": "${negateBool('changes')}", )");
    ASSERT_NE(open(formOf(kRequiredName, args)), nullptr);
    type("name", "A");
    EXPECT_EQ(stored("changes"), Value(true));
    type("name", "d");
    EXPECT_EQ(stored("changes"), Value(false));
}

}  // namespace
}  // namespace quillmere::testing
