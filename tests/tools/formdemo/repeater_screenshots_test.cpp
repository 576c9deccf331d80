/*
 * Draws the repeaters fixture in five states for each device: with its default instances, after
 * validation, with one instance closed, completed, and with the remove dialog open. Each state has
 * its own session and window and reaches its state through simulated clicks and keys or calls on
 * the window. Four of them meet again at the end, where the window settles, is stretched to the
 * whole form and is saved. The dialog state saves a picture of the dialog alone and leaves the
 * round early.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include "core/presentation/theme/app_fonts.h"
#include "form_demo_session.h"
#include "form_demo_window.h"
#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/element_widgets/input_question/input_question_widget.h"
#include "quillmere/src/element_widgets/repeater_layout_group/remove_repeat_dialog.h"
#include "quillmere/src/element_widgets/repeater_layout_group/repeater_layout_group_widget.h"
#include "quillmere/src/reusable_widgets/expansion_motion.h"
#include "wait_until.h"
#include "whole_form.h"

namespace quillmere::formdemo {
namespace {

const QString kFixture = QStringLiteral(QUILLMERE_FORM_FIXTURES_DIR "/repeaters.json");

// The repeater fixture with its default instances, after a failed validation, with an instance
// closed, completed, and with the remove dialog open, on a phone and a tablet in portrait.
class RepeaterScreenshotsTest : public ::testing::TestWithParam<FormDemoDevice> {};

// Finds an instance by its object name, such as "rooms[1].instance" for the second room, as the
// index counts from 0. Gives null when there is none, so callers check before use.
RepeaterLayoutGroupWidget* instanceOf(FormDemoWindow& window, const char* fullId) {
    return window.findChild<RepeaterLayoutGroupWidget*>(QString::fromLatin1(fullId));
}

TEST_P(RepeaterScreenshotsTest, DrawsRepeatersInEachState) {
    tarnwell::AppFonts::load(QStringLiteral(QUILLMERE_FORM_DEMO_FONTS_DIR));
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const FormDemoDevice device = GetParam();
    // "defaults" has no branch below and goes straight to the shared ending.
    for (const char* state : {"defaults", "in_error", "closed", "completed", "remove_dialog"}) {
        SCOPED_TRACE(state);
        FormDemoOptions options;
        options.definitionPath = kFixture;
        options.device = device;
        auto session = FormDemoSession::open(options);
        ASSERT_TRUE(session) << session.error().toStdString();
        FormDemoWindow window(**session, options);
        window.show();
        window.settle();
        const QString name = QString::fromLatin1(state);
        // Made before the branches because the dialog state saves to it as well.
        const QString path =
            folder
            + QStringLiteral("/repeaters_%1_%2.png").arg(name, FormDemoDevices::name(device));
        if (name == "in_error") {
            window.validate();
        } else if (name == "closed") {
            RepeaterLayoutGroupWidget* hall = instanceOf(window, "rooms[1].instance");
            ASSERT_NE(hall, nullptr);
            QTest::mouseClick(hall->instanceTile()->header(), Qt::LeftButton);
            // Sets the animation's time by hand, so that the picture does not depend on how much
            // of the motion the clock has played since the click.
            hall->instanceTile()->motion()->animation()->setCurrentTime(0);
        } else if (name == "completed") {
            // The required names first, so the form may be completed.
            for (const char* id : {"rooms[0].room_name", "rooms[1].room_name"}) {
                // Both rooms get a name, each found by its own index; the id is added to the
                // message so that a failure tells which one is missing.
                auto* room = window.findChild<InputQuestionWidget*>(QString::fromLatin1(id));
                ASSERT_NE(room, nullptr) << id;
                QTest::keyClicks(room->lineEdit(), QStringLiteral("Kitchen"));
            }
            window.settle();
            window.toggleCompletion();
        } else if (name == "remove_dialog") {
            RepeaterLayoutGroupWidget* kitchen = instanceOf(window, "rooms[0].instance");
            ASSERT_NE(kitchen, nullptr);
            ASSERT_NE(kitchen->removeButton(), nullptr);
            // The click has to return while the dialog is open. With a dialog that blocks until it
            // is answered, the lookup below would not be reached.
            QTest::mouseClick(kitchen->removeButton(), Qt::LeftButton);
            window.settle();
            auto* dialog = window.findChild<RemoveRepeatDialog*>();
            ASSERT_NE(dialog, nullptr);
            // Fits the dialog to its contents before the wait, so that the grab is not taken at a
            // passing size.
            dialog->adjustSize();
            EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(*dialog));
            ASSERT_TRUE(dialog->grab().save(path));
            EXPECT_FALSE(QImage(path).isNull());
            // Rejecting dismisses the dialog without confirming the removal. The continue then
            // skips the shared ending, which would write the form over the dialog's picture, as
            // both use the same path.
            dialog->reject();
            continue;
        }
        window.settle();
        // Measured last, since closing an instance or showing errors can change the form's height.
        showWholeForm(window, device);
        ASSERT_TRUE(window.saveScreenshot(path));
        EXPECT_FALSE(QImage(path).isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTabletPortrait, RepeaterScreenshotsTest,
                         ::testing::Values(FormDemoDevice::phone, FormDemoDevice::tabletPortrait),
                         [](const ::testing::TestParamInfo<FormDemoDevice>& info) {
                             return FormDemoDevices::name(info.param).toStdString();
                         });

}  // namespace
}  // namespace quillmere::formdemo
