// The forms page's "Save" and complete-or-edit buttons, following the real form actions on an
// encrypted file: their faces over the actions' state sequences, their presses and the dialogs
// that answer the outcomes, and their copies.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "core/presentation/screens/alert_overlay.h"
#include "core/presentation/widgets/alert/alert_message_dialog.h"
#include "features/map/presentation/widgets/action_buttons/complete_or_uncomplete_form_button.h"
#include "features/map/presentation/widgets/action_buttons/form_outcome_alert.h"
#include "features/map/presentation/widgets/action_buttons/save_form_button.h"
#include "features/map/presentation/widgets/action_buttons/save_form_button_inactive.h"
#include "page_action_buttons_fixture.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "wait_until.h"

namespace tarnwell::testing {
namespace {

// What a form button shows: its label and whether it can be pressed.
struct FormFace {
    // The defaults, an empty label and not enabled, stand for a button that has no face at all.
    QString label;
    bool enabled = false;

    // Memberwise equality lets the tests compare whole lists of faces in one check, label and
    // enabled state together.
    bool operator==(const FormFace&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormFace. A failed comparison then reads like "Save (enabled)" instead of raw bytes.
void PrintTo(const FormFace& face, std::ostream* out) {
    *out << face.label.toStdString() << (face.enabled ? " (enabled)" : " (disabled)");
}

// A button swaps its face as the form's state changes, so the look has to be fetched anew for each
// use. A face that is not a FormButtonFace must be an action button, because the last cast is not
// checked at run time.
ActionButtonLook* faceLook(const FormStateButton* button) {
    if (button->face() == nullptr) {
        return nullptr;
    }
    if (auto* face = qobject_cast<FormButtonFace*>(button->face())) {
        return face->look();
    }
    return static_cast<IActionButton*>(button->face())->look();
}

FormFace faceOf(const FormStateButton* button) {
    const ActionButtonLook* look = faceLook(button);
    // Without a look the result is the default face, whose empty label matches none of the four
    // constants below, so a missing face fails a comparison instead of crashing it.
    return look == nullptr ? FormFace{} : FormFace{look->label(), look->isEnabled()};
}

// The expected faces. Both kinds of "Save" share a label and differ only in being enabled, so a
// check on the label alone could not tell them apart.
const FormFace kActiveSave{QStringLiteral("Save"), true};
const FormFace kInactiveSave{QStringLiteral("Save"), false};
const FormFace kComplete{QStringLiteral("Complete"), true};
const FormFace kEdit{QStringLiteral("Edit"), true};

class FormActionButtonsTest : public PageActionButtonsTest {
protected:
    // The two buttons as the forms page places them, for the job's first form.
    void placeButtons(bool completed) {
        // The pointers are only borrowed: the buttons go when row_ is deleted, and save_ and edit_
        // must not be used after that until this helper has run again. Both buttons get the same
        // completed flag, as on one page.
        save_ = new SaveFormButton(kParams, completed);
        edit_ = new CompleteOrUncompleteFormButton(kParams, completed);
        showRow({save_, edit_});
    }
    std::vector<FormFace> faces() const { return {faceOf(save_), faceOf(edit_)}; }

    // Pressed, and waited for until its action has run: its face is idle again.
    static void press(const FormStateButton* button) {
        QTest::mouseClick(faceLook(button), Qt::LeftButton);
        // The face is looked up on every poll, because the action may replace it. One that is no
        // longer a FormButtonFace counts as idle. An idle face does not yet mean that the message
        // or alert has come, so the tests wait for those separately.
        EXPECT_TRUE(waitUntil(
            [button] {
                const auto* face = qobject_cast<FormButtonFace*>(button->face());
                return face == nullptr || face->isIdle();
            },
            "the button's action"));
        settle();
    }
    // The job's forms opened and shown, as the forms page shows them.
    void generate() {
        finish(formActions_->generateForm(kJob));
        // Generating must end in the success state, whose models feed the views. The ASSERT leaves
        // only this helper, so after a failure the test itself still runs on.
        const auto* generated = std::get_if<FormGeneratedSuccessState>(&formActions_->state());
        ASSERT_NE(generated, nullptr);
        showViews(generated->formBuilderModels);
        PageActionButtonsTest::settle();
    }

    // The texts of the alerts open over the window, oldest first.
    std::vector<std::pair<QString, QString>> alerts() const {
        std::vector<std::pair<QString, QString>> shown;
        for (AlertOverlay* alert : root_->window()->findChildren<AlertOverlay*>()) {
            if (!alert->isVisible()) {
                continue;
            }
            // The first label of a card is its title and the second its message, so a card needs
            // at least two labels.
            const QList<QLabel*> labels = alert->card()->findChildren<QLabel*>();
            shown.emplace_back(labels.value(0)->text(), labels.value(1)->text());
        }
        return shown;
    }
    void closeAlerts() {
        // The same visibility rule as in alerts(), so an overlay that is already hidden is not
        // clicked a second time.
        for (AlertOverlay* alert : root_->window()->findChildren<AlertOverlay*>()) {
            if (alert->isVisible()) {
                QTest::mouseClick(alert->actionButton(), Qt::LeftButton);
            }
        }
        settle();
    }
    // The message dialog last opened over the page, if any.
    AlertMessageDialog* lastMessage() const {
        const auto dialogs = quillmere::PageHost::of(root_.get())->dialogs();
        // Looks at the newest dialog only: if that is of another kind the result is null, even
        // with a message dialog below it. messages() goes through all the dialogs and skips the
        // other kinds.
        return dialogs.empty() ? nullptr : qobject_cast<AlertMessageDialog*>(dialogs.back());
    }
    std::vector<QString> messages() const {
        std::vector<QString> texts;
        for (QWidget* dialog : quillmere::PageHost::of(root_.get())->dialogs()) {
            if (auto* message = qobject_cast<AlertMessageDialog*>(dialog)) {
                texts.push_back(message->messageLabel()->text());
            }
        }
        return texts;
    }
    int eventCount(const QString& name) const {
        return int(std::ranges::count(analytics_->names(), name));
    }
    Json lastParametersOf(const QString& name) const {
        // Searched from the newest event backwards, so earlier events of the same name do not
        // count. A null value means that no such event was found, which the tests use as a
        // condition to wait on.
        for (auto event = analytics_->events.rbegin(); event != analytics_->events.rend();
             ++event) {
            if (event->name == name) {
                return event->parameters;
            }
        }
        return nullptr;
    }

    // The container view the last event of the name was logged with; the lists end together.
    std::optional<QString> lastContainerViewOf(const QString& name) const {
        const auto& events = analytics_->events;
        const auto& views = analytics_->containerViews;
        // The two lists may differ in length, so they are paired from their ends. With 5 events
        // and 3 views, events[4] belongs to views[2], and the search stops at events[2]. An event
        // further back than the views reach also gives no value.
        for (std::size_t back = 1; back <= events.size() && back <= views.size(); ++back) {
            if (events[events.size() - back].name == name) {
                return views[views.size() - back];
            }
        }
        return std::nullopt;
    }

    static constexpr JobFormParams kParams{kJob, kForm};
    // Both stay null until placeButtons() has run, so faces() and press() must not be called
    // before it.
    SaveFormButton* save_ = nullptr;
    CompleteOrUncompleteFormButton* edit_ = nullptr;
};

// One job goes through its whole cycle, and each step starts from what the one before left: the
// second save finds no change because the first stored the answers, and "Edit" needs the
// completion. The steps cannot be reordered or run alone.
TEST_F(FormActionButtonsTest, AnOpenJobSavesCompletesAndIsEditedAgain) {
    insertPart(kValid);
    generate();
    placeButtons(false);
    EXPECT_EQ(faces(), (std::vector<FormFace>{kActiveSave, kComplete}));

    // The first save stores the opened answers; the message stays until its cross closes it.
    press(save_);
    // press() returns once the face is idle, while the message arrives separately, hence a wait of
    // its own. The check on its text would otherwise race with it.
    ASSERT_TRUE(waitUntil([this] { return !messages().empty(); }, "the first save's message"));
    EXPECT_EQ(messages(), (std::vector<QString>{QStringLiteral("Your changes have been saved!")}));
    EXPECT_EQ(lastParametersOf(QStringLiteral("save_formManual")),
              (Json{{"button_state", "enabled"}}));
    EXPECT_EQ(lastContainerViewOf(QStringLiteral("save_formManual")),
              std::optional<QString>(QStringLiteral("drawer_partial")));
    // Time in which a message that closed by itself would go; a slow machine only lengthens it.
    settleFor(200);
    EXPECT_EQ(messages().size(), 1u);
    ASSERT_NE(lastMessage(), nullptr);
    // The first message is closed by its cross and the second by "OK", so both ways out are
    // covered. Each time the list must be empty again, or the next wait would pass on the old
    // message.
    QTest::mouseClick(lastMessage()->closeButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(faces(), (std::vector<FormFace>{kActiveSave, kComplete}));

    // Saved again without a change; "OK" closes the message.
    press(save_);
    ASSERT_TRUE(waitUntil([this] { return !messages().empty(); }, "the second save's message"));
    EXPECT_EQ(messages(),
              (std::vector<QString>{QStringLiteral("You haven\u2019t made any changes")}));
    ASSERT_NE(lastMessage(), nullptr);
    QTest::mouseClick(lastMessage()->okButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(faces(), (std::vector<FormFace>{kActiveSave, kComplete}));

    // Completed, the forms come back completed.
    press(edit_);
    // The alert and the changed faces are separate results of the completion, and either may come
    // first, so the wait asks for both together.
    EXPECT_TRUE(waitUntil(
        [this] {
            return !alerts().empty() && faces() == std::vector<FormFace>{kInactiveSave, kEdit};
        },
        "the completion's alert and faces"));
    EXPECT_EQ(alerts(),
              (std::vector<std::pair<QString, QString>>{
                  {FormOutcomeAlert::kCompletedTitle, FormOutcomeAlert::kCompletedMessage}}));
    EXPECT_EQ(lastParametersOf(QStringLiteral("complete_form")),
              (Json{{"button_state", "enabled"}}));
    EXPECT_EQ(faces(), (std::vector<FormFace>{kInactiveSave, kEdit}));
    closeAlerts();

    // The inactive "Save" only logs.
    const int saves = eventCount(QStringLiteral("save_formManual"));
    // The click goes to the face, not to its look as in press(): the look is disabled here, and a
    // disabled Qt widget does not respond to mouse clicks.
    QTest::mouseClick(save_->face(), Qt::LeftButton);
    settle();
    // Compared with the count taken just before, since the earlier saves have logged the same
    // event name.
    EXPECT_EQ(eventCount(QStringLiteral("save_formManual")), saves + 1);
    EXPECT_EQ(lastParametersOf(QStringLiteral("save_formManual")),
              (Json{{"button_state", "disabled"}}));
    EXPECT_TRUE(lastContainerViewOf(QStringLiteral("save_formManual")).has_value());
    EXPECT_TRUE(messages().empty());

    // "Edit" reopens them, as the page shows them, without an event of its own.
    showViews(std::get<FormGeneratedSuccessState>(formActions_->state()).formBuilderModels);
    // All events are counted, not those of one name, so anything that "Edit" might log would show
    // up in the comparison at the end.
    const std::size_t events = analytics_->events.size();
    press(edit_);
    // Reopening shows no alert to wait for, so the faces are the only sign that it is done.
    EXPECT_TRUE(waitUntil(
        [this] {
            return faces() == std::vector<FormFace>{kActiveSave, kComplete};
        },
        "the reopened forms' faces"));
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(faces(), (std::vector<FormFace>{kActiveSave, kComplete}));
    EXPECT_EQ(analytics_->events.size(), events);
}

TEST_F(FormActionButtonsTest, AFailedCompletionKeepsCompleteAndTheSaveFollowsItsFlag) {
    // Inserted without kValid, unlike in the other tests of this class, which gives the forms a
    // part with which the completion is turned down.
    insertPart();
    generate();
    placeButtons(false);
    press(edit_);
    // The alert is the signal that the attempt is over. The faces end as they began, so waiting
    // for them alone would prove nothing.
    ASSERT_TRUE(waitUntil([this] { return !alerts().empty(); }, "the failed completion's alert"));
    EXPECT_EQ(alerts(), (std::vector<std::pair<QString, QString>>{
                            {FormOutcomeAlert::kMissedTitle, FormOutcomeAlert::kMissedMessage}}));
    // The flag stays clear: "Complete" again, and an active "Save".
    EXPECT_FALSE(edit_->localFlag());
    EXPECT_EQ(faces(), (std::vector<FormFace>{kActiveSave, kComplete}));
}

TEST_F(FormActionButtonsTest, AButtonPlacedOutsideAGenerationFollowsItsFlagAndLogsTheState) {
    insertPart(kValid);
    generate();
    // An automatic save leaves its loading state behind when the page is rebuilt.
    finish(formActions_->saveForm(kParams, false));
    // The rest of the test depends on this leftover state: the buttons must be built while the
    // last state is a save still loading, not a generated form.
    ASSERT_TRUE(std::holds_alternative<SaveFormLoadingState>(formActions_->state()));
    placeButtons(true);
    // The event is logged some time after the button is placed, so it has to be waited for.
    // lastParametersOf() gives null until it is there.
    EXPECT_TRUE(waitUntil(
        [this] { return lastParametersOf(QStringLiteral("error_edit_button")) != nullptr; },
        "the edit button's state event"));
    // A save's loading state clears the save button's flag: "Save" is active beside "Edit".
    EXPECT_EQ(faces(), (std::vector<FormFace>{kActiveSave, kEdit}));
    EXPECT_EQ(lastParametersOf(QStringLiteral("error_edit_button")),
              (Json{{"form_status", "SaveFormLoadingState"}}));
    EXPECT_EQ(lastContainerViewOf(QStringLiteral("error_edit_button")), std::nullopt);

    // An open form placed the same way logs nothing and shows "Complete".
    delete row_;
    // Deleting the row took its buttons along, so save_ and edit_ point to nothing valid until
    // placeButtons() sets them again. The new row needs its own layout and its place in the root
    // before that.
    row_ = new QWidget(root_.get());
    (new QHBoxLayout(row_))->setContentsMargins(0, 0, 0, 0);
    root_->layout()->addWidget(row_);
    // The event from the first placement is still in the list, so the check below asks that the
    // count does not grow rather than that it is zero.
    const int logged = eventCount(QStringLiteral("error_edit_button"));
    placeButtons(false);
    EXPECT_EQ(faces(), (std::vector<FormFace>{kActiveSave, kComplete}));
    EXPECT_EQ(eventCount(QStringLiteral("error_edit_button")), logged);
}

TEST_F(FormActionButtonsTest, TheOutcomeAlertsOkIsTheDefaultActionThatEnterPresses) {
    // No buttons are placed here, so the root is shown directly. isVisible() is true only when the
    // ancestors are visible too, and alerts() would otherwise skip every overlay.
    root_->show();
    struct Case {
        const char* name;
        // std::function lets plain functions and a lambda stand in one table. The third opener
        // needs the lambda because it takes a message besides the context.
        std::function<AlertOverlay*(QWidget*)> open;
        QString title;
        QString message;
    };
    const std::vector<Case> cases = {
        {"completed", &FormOutcomeAlert::completeFormSuccess, FormOutcomeAlert::kCompletedTitle,
         FormOutcomeAlert::kCompletedMessage},
        {"missed", &FormOutcomeAlert::completeFormFailure, FormOutcomeAlert::kMissedTitle,
         FormOutcomeAlert::kMissedMessage},
        {"uncomplete failed",
         [](QWidget* context) {
             // The message contains tags on purpose: the label's text must come back as exactly
             // the same characters, with nothing stripped or escaped.
             return FormOutcomeAlert::uncompleteFormFailure(context, QStringLiteral("<b>No</b>"));
         },
         FormOutcomeAlert::kUncompleteFailedTitle, QStringLiteral("<b>No</b>")}};
    for (const Case& alertCase : cases) {
        // Enter on the alert's text, and on its focused "OK".
        for (const bool onTheButton : {false, true}) {
            SCOPED_TRACE(std::string(alertCase.name) + (onTheButton ? " button" : " text"));
            AlertOverlay* alert = alertCase.open(row_);
            settle();
            EXPECT_EQ(
                alerts(),
                (std::vector<std::pair<QString, QString>>{{alertCase.title, alertCase.message}}));
            EXPECT_EQ(alert->actionButton()->text(), FormOutcomeAlert::kOk);
            EXPECT_TRUE(alert->actionButton()->isDefault());
            // The spy is set up before the key is sent, so the signal cannot be missed. The count
            // must be exactly 1: Enter on the focused button must not close the alert once as a
            // key press and again as the default action.
            QSignalSpy closed(alert, &AlertOverlay::closed);
            // In the first round the key goes to the message label, which has no use for it, so
            // the alert itself has to turn it into its default action. In the second round the
            // button gets it directly.
            QWidget* target = onTheButton ? static_cast<QWidget*>(alert->actionButton())
                                          : alert->card()->findChildren<QLabel*>().value(1);
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, Qt::Key_Return);
            settle();
            EXPECT_EQ(closed.count(), 1);
            EXPECT_TRUE(alerts().empty());
        }
    }
    // Other keys leave it open.
    AlertOverlay* alert = FormOutcomeAlert::completeFormSuccess(row_);
    // Sent to the card, so the alert gets the chance to react, and must not. The alert is then
    // closed by a click.
    QTest::keyClick(alert->card(), Qt::Key_A);
    settle();
    EXPECT_EQ(alerts().size(), 1u);
    closeAlerts();
}

TEST_F(FormActionButtonsTest, StatesReachNoHiddenOrDeletedButton) {
    insertPart(kValid);
    generate();
    placeButtons(false);
    // Hidden before the completion runs, so its states arrive while the buttons cannot be seen.
    // The faces must stay as they were, although the forms are now completed.
    root_->hide();
    finish(formActions_->completeForm(kParams));
    settle();
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(faces(), (std::vector<FormFace>{kActiveSave, kComplete}));
    root_->show();
    delete row_;
    // The row and its buttons are gone, so the pointer is cleared to keep later code from using or
    // deleting it again. From here on save_ and edit_ must not be touched either.
    row_ = nullptr;
    // Run with no button left: a subscription that outlived its button would reach a deleted
    // object at this point.
    finish(formActions_->uncompleteForm(UncompleteFormParam{kJob}));
    settle();
    EXPECT_TRUE(alerts().empty());
}

TEST_F(FormActionButtonsTest, CopiesCarryTheFieldsUnderTheCopyKeyWithFreshFlags) {
    // Both values are needed: with true alone, a copy that always started as completed would pass
    // unnoticed.
    for (const bool completed : {false, true}) {
        SCOPED_TRACE(completed);
        const SaveFormButton save(kParams, completed);
        const CompleteOrUncompleteFormButton edit(kParams, completed);
        // The element type is spelled out because &save and &edit are pointers to different
        // classes, from which no common list type could be deduced.
        for (const FormStateButton* source : std::vector<const FormStateButton*>{&save, &edit}) {
            std::unique_ptr<IActionButton> copy(source->clone());
            auto* copied = dynamic_cast<FormStateButton*>(copy.get());
            ASSERT_NE(copied, nullptr);
            // typeid on the objects compares their real classes, so a clone() that returned the
            // other form button would be caught even though the cast above succeeds.
            EXPECT_TRUE(typeid(*copied) == typeid(*source));
            EXPECT_EQ(copied->params(), kParams);
            EXPECT_EQ(copied->isCompleted(), completed);
            // A new copy's flag starts from the completed value it was built with, just as the
            // source's does, and no form action has run in between to change it.
            EXPECT_EQ(copied->localFlag(), completed);
            EXPECT_EQ(copied->viewKey(), IActionButton::kCloneWidgetKey);
            EXPECT_FALSE(source->viewKey().has_value());
            // Copying a copy must not add to the key or drop it: every generation carries the same
            // one.
            std::unique_ptr<IActionButton> copyOfCopy(copied->clone());
            EXPECT_EQ(copyOfCopy->viewKey(), IActionButton::kCloneWidgetKey);
        }
    }
    const SaveFormButtonInactive placed;
    std::unique_ptr<IActionButton> first(placed.clone());
    std::unique_ptr<IActionButton> second(first->clone());
    // A copy and the copy of that copy refer to one shared constant, while the placed button has
    // another. Addresses are compared, so equal contents would not be enough.
    EXPECT_EQ(&static_cast<SaveFormButtonInactive*>(first.get())->constant(),
              &static_cast<SaveFormButtonInactive*>(second.get())->constant());
    EXPECT_NE(&placed.constant(), &static_cast<SaveFormButtonInactive*>(first.get())->constant());
    EXPECT_EQ(first->viewKey(), IActionButton::kCloneWidgetKey);
}

}  // namespace
}  // namespace tarnwell::testing
