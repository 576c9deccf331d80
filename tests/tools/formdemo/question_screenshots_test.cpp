/*
 * Draws the text, number and display fixtures for each device in the states listed in the test.
 * Each shot opens its own session and window, validates if its state asks for it, and has the
 * window stretched to the whole form. Most shots then save the window as it is; the dialog shot
 * goes back to the device's size and puts its picture together from two grabs. File names hold
 * fixture, state and device, so no two shots share a file.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QTest>

#include "core/presentation/theme/app_fonts.h"
#include "form_demo_session.h"
#include "form_demo_window.h"
#include "quillmere/src/element_widgets/reference_text/reference_text_dialog.h"
#include "quillmere/src/element_widgets/reference_text/reference_text_widget.h"
#include "wait_until.h"
#include "whole_form.h"

namespace quillmere::formdemo {
namespace questions {
namespace {

const QString kFixtures = QStringLiteral(QUILLMERE_FORM_FIXTURES_DIR);

// One picture to take: the fixture's file name without ".json", and the state to bring it to. Both
// end up in the picture's name, so they must suit a file name.
struct Shot {
    const char* fixture;
    // "open", "in_error", or "dialog": the long reference text's full text.
    const char* state;
};

// Text and number questions, display elements, labels, reference texts, a hidden and an
// unknown element, on a phone and a tablet in portrait, tall enough to show the whole form.
class QuestionScreenshotsTest : public ::testing::TestWithParam<FormDemoDevice> {};

QString screenshotFolder() {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so compiles
    // only in a function returning void.
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder;
}

TEST_P(QuestionScreenshotsTest, DrawsTheQuestionAndDisplayFixtures) {
    tarnwell::AppFonts::load(QStringLiteral(QUILLMERE_FORM_DEMO_FONTS_DIR));
    const QString folder = screenshotFolder();
    const FormDemoDevice device = GetParam();
    for (const Shot shot : {Shot{"text_questions", "open"}, Shot{"text_questions", "in_error"},
                            Shot{"number_questions", "open"}, Shot{"number_questions", "in_error"},
                            Shot{"display_elements", "open"}, Shot{"display_elements", "dialog"}}) {
        // The first part is made a std::string because two C strings cannot be joined with +.
        SCOPED_TRACE(std::string(shot.fixture) + " " + shot.state);
        FormDemoOptions options;
        options.definitionPath = kFixtures + "/" + shot.fixture + ".json";
        options.device = device;
        auto session = FormDemoSession::open(options);
        ASSERT_TRUE(session) << session.error().toStdString();
        FormDemoWindow window(**session, options);
        window.show();
        window.settle();
        const QString state = QString::fromLatin1(shot.state);
        if (state == "in_error") {
            window.validate();
            window.settle();
        }
        showWholeForm(window, device);
        const QString path =
            folder
            + QStringLiteral("/questions_%1_%2_%3.png")
                  .arg(QString::fromLatin1(shot.fixture), state, FormDemoDevices::name(device));
        if (state == "dialog") {
            // showWholeForm may have made the window taller than the device. It is put back before
            // the dialog opens, so that the dialog appears over a window of the real size.
            window.resize(FormDemoDevices::size(device));
            window.settle();
            auto* reference = window.findChild<ReferenceTextWidget*>(QStringLiteral("long_ref"));
            ASSERT_NE(reference, nullptr);
            reference->openFullText();
            ASSERT_NE(reference->dialog(), nullptr);
            // Dialog and window are both waited for, since each is grabbed on its own and either
            // could still be changing.
            EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(*reference->dialog()));
            EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(window));
            QImage picture = window.grab().toImage();
            {
                // Lays the dialog's grab over the window's at the top left corner. The inner scope
                // destroys the painter, which ends the painting before the picture is saved.
                QPainter painter(&picture);
                painter.drawPixmap(0, 0, reference->dialog()->grab());
            }
            ASSERT_TRUE(picture.save(path));
            // Closed while the session and window still exist; both go at the end of this round.
            reference->dialog()->close();
        } else {
            ASSERT_TRUE(window.saveScreenshot(path));
        }
        EXPECT_FALSE(QImage(path).isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTabletPortrait, QuestionScreenshotsTest,
                         ::testing::Values(FormDemoDevice::phone, FormDemoDevice::tabletPortrait),
                         [](const ::testing::TestParamInfo<FormDemoDevice>& info) {
                             return FormDemoDevices::name(info.param).toStdString();
                         });

}  // namespace
}  // namespace questions
}  // namespace quillmere::formdemo
