/*
 * Opens the boolean and lookup fixtures in the demo window, brings each into a named state and
 * saves a picture of it beside the test program. Every shot gets its own session and window, so
 * nothing done for one carries over to the next. Plain states are saved by the window itself,
 * while states with a dialog go through saveWithDialog, which paints two grabs into one image. The
 * pictures are not compared with a reference: the test checks that each state is reached and that
 * the file can be read back.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolButton>

#include "core/presentation/theme/app_fonts.h"
#include "form_demo_session.h"
#include "form_demo_window.h"
#include "lookup_details_dialog.h"
#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_multi_widget.h"
#include "quillmere/src/element_widgets/local_lookup/lookup_entry_card.h"
#include "quillmere/src/element_widgets/local_lookup/remove_item_dialog.h"
#include "test_deadline.h"
#include "wait_until.h"
#include "whole_form.h"

namespace quillmere::formdemo {
namespace booleans_and_lookups {
namespace {

const QString kFixtures = QStringLiteral(QUILLMERE_FORM_FIXTURES_DIR);

// The six boolean displays with true, false and no answer, in error and read-only; the lookup
// questions with their cards, the contact suggestions open, the error row, the remove dialog
// and the details dialog; on a phone and a tablet in portrait.
class BooleanLookupScreenshotsTest : public ::testing::TestWithParam<FormDemoDevice> {};

// Uses EXPECT because the ASSERT macros can't be used in a function that returns a value. mkpath
// also succeeds when the folder is already there.
QString screenshotFolder() {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
}

// Finds the question by its object name, and gives null when the form has no such widget.
LocalLookupMultiWidget* contacts(FormDemoWindow& window) {
    return window.findChild<LocalLookupMultiWidget*>(QStringLiteral("contacts"));
}

// Types the text as key presses, so the field reacts as it would to a user, and returns once the
// suggestions are open. An ASSERT that fails here ends this helper and not the test that called
// it.
void openContactSuggestions(FormDemoWindow& window, const QString& text) {
    LocalLookupMultiWidget* lookup = contacts(window);
    ASSERT_NE(lookup, nullptr);
    window.activateWindow();
    // The result is dropped on purpose: a window that doesn't become active in the remaining test
    // time is no failure by itself, and the wait for the suggestions below decides.
    static_cast<void>(
        QTest::qWaitForWindowActive(&window, tarnwell::testing::remainingTestWaitMs()));
    TypeAheadField* field = lookup->panel()->searchField();
    field->lineEdit()->setFocus();
    QTest::keyClicks(field->lineEdit(), text);
    ASSERT_TRUE(tarnwell::testing::waitUntil([field] { return field->suggestionsOpen(); },
                                             "the suggestions open"));
}

// The window with the dialog drawn over its middle.
void saveWithDialog(FormDemoWindow& window, QWidget* dialog, const QString& path) {
    // Both must have stopped moving before they are grabbed, or the picture could catch an
    // animation halfway.
    EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(*dialog));
    EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(window));
    QImage picture = window.grab().toImage();
    {
        // The block ends the painter before the picture is saved.
        QPainter painter(&picture);
        const QPixmap shown = dialog->grab();
        // Dims the form with black at 90 of 255, about a third, before the dialog is drawn on top.
        painter.fillRect(picture.rect(), QColor(0, 0, 0, 90));
        // Centred across, but with a third of the spare height above and two thirds below: a
        // dialog 300 high in a picture 900 high starts at 200.
        painter.drawPixmap((picture.width() - shown.width()) / 2,
                           (picture.height() - shown.height()) / 3, shown);
    }
    ASSERT_TRUE(picture.save(path));
}

TEST_P(BooleanLookupScreenshotsTest, DrawsTheBooleanAndLookupFixtures) {
    tarnwell::AppFonts::load(QStringLiteral(QUILLMERE_FORM_DEMO_FONTS_DIR));
    const QString folder = screenshotFolder();
    const FormDemoDevice device = GetParam();
    struct Shot {
        const char* fixture;
        const char* state;
    };
    // Eight shots for each device. The fixture is the definition file's base name, and the state
    // decides what is done to the form below; "open" leaves it as it was opened.
    for (const Shot shot :
         {Shot{"boolean_questions", "open"}, Shot{"boolean_questions", "in_error"},
          Shot{"lookup_questions", "open"}, Shot{"lookup_questions", "in_error"},
          Shot{"lookup_questions", "suggestions_open"}, Shot{"lookup_questions", "error_row"},
          Shot{"lookup_questions", "remove_dialog"}, Shot{"lookup_questions", "details_dialog"}}) {
        // Names the shot in any failure reported from here on, including those inside the helpers.
        SCOPED_TRACE(std::string(shot.fixture) + " " + shot.state);
        FormDemoOptions options;
        options.definitionPath = kFixtures + "/" + shot.fixture + ".json";
        options.device = device;
        auto session = FormDemoSession::open(options);
        ASSERT_TRUE(session) << session.error().toStdString();
        // The window is built on the session, so it is declared after it and destroyed before it.
        FormDemoWindow window(**session, options);
        window.show();
        window.settle();
        EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(window));
        window.settle();
        const QString state = QString::fromLatin1(shot.state);
        // Validation comes before the form is sized for the picture, so that the error messages
        // are already in place.
        if (state == "in_error") {
            window.validate();
            window.settle();
        }
        showWholeForm(window, device);
        // The arg call with three texts fills all the places at once, giving for example
        // questions_lookup_questions_error_row_ followed by the device name.
        const QString path =
            folder
            + QStringLiteral("/questions_%1_%2_%3.png")
                  .arg(QString::fromLatin1(shot.fixture), state, FormDemoDevices::name(device));
        if (state == "suggestions_open") {
            openContactSuggestions(window, QStringLiteral("a"));
        } else if (state == "error_row") {
            (*session)->lookup().setFailure(QStringLiteral("the contacts could not be read"));
            // The failure is set before the typing, so the search that the typing starts runs into
            // it. The helper waits for open suggestions in this state too, as the error row is
            // shown there.
            openContactSuggestions(window, QStringLiteral("b"));
        }
        if (state == "remove_dialog" || state == "details_dialog") {
            // Needs a contact already chosen in the fixture, since the first card is taken without
            // a check.
            LookupEntryCard* card = contacts(window)->panel()->cards().at(0);
            if (state == "remove_dialog") {
                QTest::mouseClick(card->closeButton(), Qt::LeftButton);
            } else {
                // Clicks the card itself, 20 pixels in from its left edge at half its height, to
                // open the details.
                QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, card->height() / 2));
            }
            window.settle();
            // The cast gives both branches one type, as the two dialog classes have no implicit
            // conversion to each other. findChild gives null when the click opened nothing.
            QDialog* dialog = state == "remove_dialog"
                                  ? static_cast<QDialog*>(window.findChild<RemoveItemDialog*>())
                                  : window.findChild<testing::LookupDetailsDialog*>();
            ASSERT_NE(dialog, nullptr);
            saveWithDialog(window, dialog, path);
            // Closes the dialog before the window goes out of scope at the end of the shot.
            dialog->reject();
            window.settle();
        } else {
            ASSERT_TRUE(window.saveScreenshot(path));
        }
        // Loads the file again: the image is null if the file is missing or cannot be decoded.
        EXPECT_FALSE(QImage(path).isNull());
    }
}

// The device name becomes part of the test name, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(PhoneAndTabletPortrait, BooleanLookupScreenshotsTest,
                         ::testing::Values(FormDemoDevice::phone, FormDemoDevice::tabletPortrait),
                         [](const ::testing::TestParamInfo<FormDemoDevice>& info) {
                             return FormDemoDevices::name(info.param).toStdString();
                         });

}  // namespace
}  // namespace booleans_and_lookups
}  // namespace quillmere::formdemo
