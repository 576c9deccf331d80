/*
 * Opens a form whose captions hold one expression that gives no value and one that fails, then
 * looks at how the form's evaluations viewer presents them. The form comes from the fixture, and
 * the records reach the viewer through the engine's registry, which one test also writes to
 * directly. In test and production forms the viewer takes no room, while in development its button
 * opens and closes the list of lines.
 */
#include "quillmere/src/reusable_widgets/expression_evaluations_viewer.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/core/string_set.h"
#include "quillmere/src/reusable_widgets/warning_icon_button.h"
#include "support/form_fixture.h"

namespace quillmere::testing {
namespace {

// One expression that gives no value, one that fails.
const QString kRecordingForm = QStringLiteral(R"({"type": "dynamic_form", "id": "f", "args": {
    "children": [
      {"type": "input_question", "id": "a", "args": {"caption": "${NOPE(a)}"}},
      {"type": "input_question", "id": "b", "args": {"caption": "${parseInt('abc')}"}}
    ]}})");

class ExpressionEvaluationsViewerTest : public FormFixture {
protected:
    // Reading the lines also checks them: a label that could interpret markup fails whichever test
    // asked for the texts.
    QStringList shownTexts() const {
        QStringList texts;
        for (QLabel* label : form->evaluationsViewer()->lineLabels()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            texts << label->text();
        }
        return texts;
    }
};

TEST_F(ExpressionEvaluationsViewerTest, ShowsNothingInTestAndProductionForms) {
    for (const AppMode mode : {AppMode::test, AppMode::prod}) {
        // A new engine for each mode keeps the records of the first round from satisfying the
        // check in the second.
        engine = FormsEngine::create({});
        ASSERT_NE(open(kRecordingForm, {}, mode), nullptr);
        ExpressionEvaluationsViewer* viewer = form->evaluationsViewer();
        // Records do exist here, so it is the mode that hides the viewer and not a lack of
        // content.
        EXPECT_TRUE(viewer->state().hasEvaluations());
        EXPECT_FALSE(viewer->isVisible());
        EXPECT_EQ(viewer->sizeHint(), QSize(0, 0));
    }
}

TEST_F(ExpressionEvaluationsViewerTest, InDevelopmentAWarningButtonOpensBothSections) {
    ASSERT_NE(open(kRecordingForm), nullptr);
    ExpressionEvaluationsViewer* viewer = form->evaluationsViewer();
    ASSERT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->button()->color(), standInTheme()->colorScheme.error);
    // The empty check comes first because front() must not be called on an empty list.
    EXPECT_TRUE(shownTexts().isEmpty() || !viewer->lineLabels().front()->isVisible());

    viewer->button()->click();
    const QStringList texts = shownTexts();
    // Two headings, one note under the first heading and one record in each section make five
    // lines.
    ASSERT_EQ(texts.size(), 5) << texts.join(" | ").toStdString();
    EXPECT_EQ(texts[0], "Null Evaluations");
    EXPECT_EQ(texts[1], "(Some of these may be expression failures)");
    EXPECT_TRUE(texts[2].contains("-> NOPE(a)"));
    EXPECT_EQ(texts[3], "Evaluation Exceptions");
    // The line break straight after the expression shows that more text follows it on a line of
    // its own.
    EXPECT_TRUE(texts[4].startsWith("-> parseInt('abc')\n"));

    viewer->button()->click();
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(ExpressionEvaluationsViewerTest, ThousandsOfRecordsScrollWithinTheFormAsPlainText) {
    ASSERT_NE(open(kRecordingForm), nullptr);
    StringSet many;
    for (int index = 0; index < 3000; ++index) {
        many.insert(QStringLiteral("<b>field_%1</b> + 1").arg(index));
    }
    // Writing the set straight into the registry gives the viewer 3000 records without evaluating
    // 3000 expressions.
    engine->registry()->setValue(EngineKeys::evaluatedToNull, Value::of(many));
    settle();
    form->evaluationsViewer()->button()->click();
    settle();
    const QStringList texts = shownTexts();
    // Fewer than ten labels for 3000 records means that many records share one label, so the
    // widget count does not grow with the records.
    EXPECT_LT(texts.size(), 10);
    EXPECT_TRUE(texts.join('\n').contains("-> <b>field_2999</b> + 1"));
    EXPECT_GT(form->scrollArea()->verticalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace quillmere::testing
