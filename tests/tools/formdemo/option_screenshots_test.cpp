/*
 * Draws the option questions fixture in three states for each device: as opened, after validation,
 * and with the search suggestions open. Each state starts from its own session and window, goes
 * through its own steps and ends in one saved picture. The window first settles and is stretched
 * to show the whole form; the suggestions open after that, so no resize comes between them and the
 * picture.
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
#include "quillmere/src/element_widgets/option_question/multi_option_question_widget.h"
#include "test_deadline.h"
#include "whole_form.h"

namespace quillmere::formdemo {
namespace {

const QString kOptionFixture = QStringLiteral(QUILLMERE_FORM_FIXTURES_DIR "/option_questions.json");

// The option questions fixture (every display type with and without a choice, the search mode,
// read-only questions and empty lists) as opened, after a failed validation, and with the
// search field's suggestions open, on a phone and a tablet in portrait.
class OptionScreenshotsTest : public ::testing::TestWithParam<FormDemoDevice> {};

// Opens the "species" question's suggestions the way a user would, by focusing the search field
// and typing a letter. The question must be in the fixture and have a search panel, or the test
// fails here.
void openSuggestions(FormDemoWindow& window) {
    auto* species = window.findChild<MultiOptionQuestionWidget*>(QStringLiteral("species"));
    ASSERT_NE(species, nullptr);
    ASSERT_NE(species->searchPanel(), nullptr);
    TypeAheadField* search = species->searchPanel()->searchField();
    // Keyboard focus goes to a widget of the active window, so the window is activated before the
    // field asks for focus.
    window.activateWindow();
    // The wait's result is dropped on purpose: whether the window became active in time matters
    // only through the suggestions, which the last check covers.
    static_cast<void>(
        QTest::qWaitForWindowActive(&window, tarnwell::testing::remainingTestWaitMs()));
    search->lineEdit()->setFocus();
    QTest::keyClicks(search->lineEdit(), QStringLiteral("a"));
    ASSERT_TRUE(search->suggestionsOpen());
}

TEST_P(OptionScreenshotsTest, DrawsEveryDisplayTypeInEachState) {
    tarnwell::AppFonts::load(QStringLiteral(QUILLMERE_FORM_DEMO_FONTS_DIR));
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const FormDemoDevice device = GetParam();
    for (const char* shot : {"open", "in_error", "suggestions_open"}) {
        SCOPED_TRACE(shot);
        FormDemoOptions options;
        options.definitionPath = kOptionFixture;
        options.device = device;
        // A fresh session keeps the errors of the "in_error" picture out of the "suggestions_open"
        // one that follows.
        auto session = FormDemoSession::open(options);
        ASSERT_TRUE(session) << session.error().toStdString();
        FormDemoWindow window(**session, options);
        window.show();
        window.settle();
        const QString state = QString::fromLatin1(shot);
        if (state == "in_error") {
            window.validate();
        }
        // Validation may have changed the content's height, which showWholeForm measures next.
        window.settle();
        showWholeForm(window, device);
        if (state == "suggestions_open") {
            openSuggestions(window);
        }
        const QString path = folder
                             + QStringLiteral("/option_questions_%1_%2.png")
                                   .arg(state, FormDemoDevices::name(device));
        ASSERT_TRUE(window.saveScreenshot(path));
        EXPECT_FALSE(QImage(path).isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTabletPortrait, OptionScreenshotsTest,
                         ::testing::Values(FormDemoDevice::phone, FormDemoDevice::tabletPortrait),
                         [](const ::testing::TestParamInfo<FormDemoDevice>& info) {
                             return FormDemoDevices::name(info.param).toStdString();
                         });

}  // namespace
}  // namespace quillmere::formdemo
