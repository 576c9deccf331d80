/*
 * Drives the demo window through one long session on the site visit form: a failed validation,
 * completion, both summaries, saving and reopening. The steps build on each other, since the
 * answer typed after the failed validation is what lets the form be completed and the validated
 * summary appear. Results are checked through the window and through the session's registry, and
 * pictures are saved along the way without being compared.
 */
#include "form_demo_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "core/presentation/theme/app_fonts.h"
#include "form_demo_files.h"
#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/element_widgets/input_question/input_question_widget.h"
#include "quillmere/src/reusable_widgets/expression_evaluations_viewer.h"
#include "quillmere/src/reusable_widgets/warning_icon_button.h"

namespace quillmere::formdemo {
namespace {

const QString kDemoFixtures = QStringLiteral(QUILLMERE_FORM_FIXTURES_DIR);

// The harness on the site visit fixture with its stored answers, driven through its buttons.
class FormDemoWindowTest : public ::testing::Test {
protected:
    // Fonts are loaded before any widget is made. A failed ASSERT in here keeps the test body from
    // running, so the body can rely on the session and window.
    void SetUp() override {
        tarnwell::AppFonts::load(QStringLiteral(QUILLMERE_FORM_DEMO_FONTS_DIR));
        ASSERT_TRUE(QDir().mkpath(folder()));
        options.definitionPath = kDemoFixtures + "/site_visit.json";
        options.answersPath = kDemoFixtures + "/answers/site_visit.json";
        options.device = FormDemoDevice::tabletLandscape;
        // Saves into the temporary folder, so the fixture's stored answers are never overwritten.
        options.saveAnswersPath = saved.filePath("answers.json");
        auto opened = FormDemoSession::open(options);
        ASSERT_TRUE(opened) << opened.error().toStdString();
        session = std::move(*opened);
        window = std::make_unique<FormDemoWindow>(*session, options);
        window->show();
        window->settle();
    }

    static QString folder() {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    }
    // Lets the window settle first, then grabs whichever widget it is given, so it serves the
    // summary pages as well as the window.
    void shoot(QWidget& widget, const QString& name) {
        window->settle();
        const QString path = folder() + "/formdemo_site_visit_" + name + ".png";
        ASSERT_TRUE(widget.grab().save(path));
    }
    // Null when no input question has this id.
    InputQuestionWidget* question(const QString& id) const {
        return window->findChild<InputQuestionWidget*>(id);
    }

    // Members are destroyed from the last to the first, so the window goes before the session it
    // was built on. Keep that order.
    FormDemoOptions options;
    QTemporaryDir saved;
    std::unique_ptr<FormDemoSession> session;
    std::unique_ptr<FormDemoWindow> window;
};

TEST_F(FormDemoWindowTest, ValidatesCompletesSummarisesAndSavesTheForm) {
    ASSERT_NE(question("site"), nullptr);
    EXPECT_EQ(question("site")->lineEdit()->text(), "North gate depot");
    auto* viewer = window->findChild<ExpressionEvaluationsViewer*>();
    EXPECT_TRUE(viewer->isVisible());
    shoot(*window, "form");
    viewer->button()->click();
    shoot(*window, "evaluations");
    // The second click closes the evaluations again, so they don't cover the later pictures.
    viewer->button()->click();

    window->validate();
    window->settle();
    // The inspector is required and has no stored answer. A question's properties are kept in the
    // registry under its id, "~!" and the property's name.
    EXPECT_EQ(session->engine().registry()->getValue("inspector~!error"),
              Value("*This field is required"));
    EXPECT_EQ(window->statusText(), "The form has answers to correct");
    // No validated summary is given while an answer is in error.
    EXPECT_EQ(window->showValidatedSummary(), nullptr);
    shoot(*window, "failed_validate");

    QTest::keyClicks(question("inspector")->lineEdit(), "Ada Lovelace");
    window->toggleCompletion();
    window->settle();
    EXPECT_EQ(session->engine().registry()->getValue(EngineKeys::formCompleted), Value(true));
    // The button names what the next press will do, so a completed form offers "Not completed".
    EXPECT_EQ(window->completionButton()->text(), "Not completed");
    EXPECT_TRUE(question("site")->lineEdit()->isReadOnly());
    shoot(*window, "completed");

    FormSummaryPage* summary = window->showSummary();
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(summary->valuesOnly());
    // The plain summary still lists properties such as "site~!required", but the inspector's error
    // must be gone now that the question is answered.
    EXPECT_FALSE(summary->text().contains("\"inspector~!error\""));
    EXPECT_TRUE(summary->text().contains("\"site~!required\": true"));
    shoot(*summary, "summary");
    FormSummaryPage* validated = window->showValidatedSummary();
    ASSERT_NE(validated, nullptr);
    EXPECT_TRUE(validated->valuesOnly());
    // The validated summary holds answers alone, so no property key may appear in it.
    EXPECT_FALSE(validated->text().contains("~!"));
    EXPECT_TRUE(validated->text().contains("\"inspector\": \"Ada Lovelace\""));
    shoot(*validated, "validated_summary");

    window->saveAnswers();
    const auto read = FormDemoFiles::readAnswers(*options.saveAnswersPath);
    ASSERT_TRUE(read) << read.error().toStdString();
    // What was saved must match the engine's data exactly, including the mark that the form is
    // completed.
    EXPECT_EQ(*read, session->engine().getData());

    window->toggleCompletion();
    // Reopening removes the mark altogether; it is not set to false.
    EXPECT_TRUE(session->engine().registry()->getValue(EngineKeys::formCompleted).isNull());
    EXPECT_EQ(window->completionButton()->text(), "Complete");
}

}  // namespace
}  // namespace quillmere::formdemo
