/*
 * Runs the alert dialog and form validation through functions fetched by name from the registry,
 * which is how an element's event reaches them. Each test first opens a form with one required
 * question, because the functions find their form through the handle key "f~#key". The dialog
 * tests then store a description under "dialog" and call show_dialog with both keys. The result is
 * looked up among the window's children, or in the captured console lines when nothing should
 * open.
 */
#include "quillmere/src/element_widgets/form/form_alert_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/element_widgets/element_error_panel.h"
#include "quillmere/src/functions/callable_value.h"
#include "quillmere/src/functions/engine_console.h"
#include "support/form_fixture.h"

namespace quillmere::testing {
namespace {

const QString kDialogForm = QStringLiteral(R"({"type": "dynamic_form", "id": "f", "args": {
    "children": [{"type": "input_question", "id": "name", "args": {"requiredIf": true}}]}})");

ValueMap labelDefinition(const QString& id) {
    return {{"type", "input_question"}, {"id", id}, {"args", ValueMap{{"caption", id}}}};
}

// Runs a named function as an element's event would: the callback it gives, called.
void runNamed(OvJsonWidgetRegistry& registry, const QString& name, const ValueList& args) {
    // An unknown name gives a null pointer here. The assertions leave this helper only, so after a
    // failure the calling test still carries on with its next line.
    const EngineFunctionBody* body = registry.function(name);
    ASSERT_NE(body, nullptr);
    const Value callback = (*body)(args, registry);
    ASSERT_NE(callback.as<CallableValue>(), nullptr);
    callback.as<CallableValue>()->call();
}

class FormAlertDialogTest : public FormFixture {
protected:
    // The sink set by captureConsole holds a pointer to this fixture, while the console is reached
    // through static calls and outlives the test. Installing an empty sink drops that pointer
    // before the fixture is destroyed.
    void TearDown() override { EngineConsole::use({}); }

    // Gives null when no dialog is in the window. A closed dialog is still found until its
    // deferred deletion has run.
    FormAlertDialog* shownDialog() const { return window->findChild<FormAlertDialog*>(); }

    void captureConsole() {
        EngineConsole::use([this](const QString& line) { console << line; });
    }

    // Builds one entry of the "actions" list: a question definition as the title and a callable
    // that runs the given function. The function is copied into the callable, but what it captures
    // by reference must live until the button is pressed.
    Value action(const QString& label, std::function<void()> run) {
        ValueMap entry{{"title", labelDefinition(label)},
                       {"onPressed", CallableValue::wrap(label, [run](const ValueList&) {
                            run();
                            return Value();
                        })}};
        return entry;
    }

    QStringList console;
};

TEST_F(FormAlertDialogTest, EachButtonRunsItsActionThenClosesItsOwnDialog) {
    ASSERT_NE(open(kDialogForm), nullptr);
    QStringList pressed;
    // Declared outside the loop so that the window opened by the second action is still there to
    // check after its dialog has gone.
    std::unique_ptr<QWidget> opened;
    // The description is stored once and read in both rounds, so showing a dialog must leave it
    // usable.
    engine->registry()->setValue(
        "dialog", ValueMap{{"title", labelDefinition("title")},
                           {"content", labelDefinition("content")},
                           {"actions", ValueList{action("Keep", [&pressed] { pressed << "Keep"; }),
                                                 action("Open", [&pressed, &opened] {
                                                     pressed << "Open";
                                                     // The action's own window comes on top.
                                                     opened = std::make_unique<QWidget>();
                                                     opened->show();
                                                     // With another window active, closing whichever
                                                     // window is on top would hit the wrong one. The
                                                     // dialog has to close itself.
                                                     QApplication::setActiveWindow(opened.get());
                                                 })}}});
    for (int button = 0; button < 2; ++button) {
        runNamed(*engine->registry(), "show_dialog", {"f~#key", "dialog", Value(), Value()});
        settle();
        // A QPointer turns null when its object is destroyed, so the deletion can be checked below
        // without touching a dangling pointer.
        QPointer<FormAlertDialog> dialog = shownDialog();
        ASSERT_NE(dialog.data(), nullptr);
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(dialog->actionButtons().size(), 2u);
        EXPECT_EQ(dialog->titleView()->objectName(), "title");
        dialog->actionButtons()[button]->click();
        settle();
        // Deferred deletions wait for the event loop. Sending them now destroys this round's
        // dialog, and the next round's lookup cannot find the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
    }
    EXPECT_EQ(pressed, (QStringList{"Keep", "Open"}));
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
}

TEST_F(FormAlertDialogTest, ADefinitionThatCannotBeBuiltShowsTheErrorPanelInTheDialog) {
    ASSERT_NE(open(kDialogForm), nullptr);
    // A type that is a number cannot name an element, so the title fails to build while the
    // content is valid. The error panel must replace the title alone.
    engine->registry()->setValue("dialog", ValueMap{{"title", ValueMap{{"type", 5}}},
                                                    {"content", labelDefinition("content")},
                                                    {"actions", ValueList{}}});
    runNamed(*engine->registry(), "show_dialog", {"f~#key", "dialog", Value(), Value()});
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_NE(qobject_cast<ElementErrorPanel*>(shownDialog()->titleView()), nullptr);
    EXPECT_EQ(shownDialog()->contentView()->objectName(), "content");
}

TEST_F(FormAlertDialogTest, AWrongDescriptionOrAKeyWithoutViewContextWarnsAndShowsNothing) {
    ASSERT_NE(open(kDialogForm), nullptr);
    captureConsole();
    engine->registry()->setValue("dialog", ValueMap{{"title", "not a map"}});
    runNamed(*engine->registry(), "show_dialog", {"f~#key", "dialog", Value(), Value()});
    // "name" is the question's id, not a form handle key. The description is still the wrong one,
    // yet the expected warning is about the view context, so the two causes stay distinguishable.
    runNamed(*engine->registry(), "show_dialog", {"name", "dialog", Value(), Value()});
    EXPECT_EQ(shownDialog(), nullptr);
    ASSERT_EQ(console.size(), 2);
    EXPECT_TRUE(console[0].startsWith("Warning: show_dialog"));
    EXPECT_TRUE(console[1].contains("no view context"));
}

TEST_F(FormAlertDialogTest, ValidateFormThroughTheFormKeyStoresTheOutcome) {
    ASSERT_NE(open(kDialogForm), nullptr);
    // The first run finds the required question empty and stores false along with the error text.
    // After "Ada" is typed, the second run replaces the outcome with true.
    runNamed(*engine->registry(), "validateForm", {"f~#key"});
    EXPECT_EQ(stored(EngineKeys::formValidation), Value(false));
    EXPECT_EQ(stored("name~!error"), Value("*This field is required"));
    type("name", "Ada");
    runNamed(*engine->registry(), "validateForm", {"f~#key"});
    EXPECT_EQ(stored(EngineKeys::formValidation), Value(true));
}

}  // namespace
}  // namespace quillmere::testing
