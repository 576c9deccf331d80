/*
 * Checks the text that the summary page makes from a form's stored values, and the widget that
 * shows it. Most tests pass a map and the values-only flag to the static buildPage and examine the
 * returned text, so they need no widget. The last test builds the page itself and compares its
 * text with what buildPage gives for the same input.
 */
#include "quillmere/src/element_widgets/form/form_summary_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>

#include "quillmere/src/functions/callable_value.h"
#include "quillmere/src/functions/i_function_host.h"
#include "quillmere/src/models/option_selection.h"
#include "quillmere/src/models/photo_item.h"
#include "quillmere/src/registry/engine_object.h"

namespace quillmere {
namespace {

// A host with no form that ignores dialogs. It exists so that the handle test has an object of the
// right interface to wrap.
class NoFunctionHost final : public IFunctionHost {
public:
    std::shared_ptr<IFormState> enclosingForm() const override { return nullptr; }
    void showAlertDialog(const DialogData&, OvJsonWidgetRegistry&) override {}
};

// Plain answers are mixed with property keys ("~!") and a repeater state key ("^!"), so the same
// map shows the effect of both flag settings. "site" comes first here but must be printed last.
const ValueMap kAnswers = {
    {"site", "North gate"},
    {"count", 3},
    {"count~!error", "*This field is required"},
    {"rep^!repeaterState", ValueMap{{"count", 1}}},
    {"Form~!Completed", true},
};

TEST(FormSummaryPageTest, ShowsTheValuesSortedAndIndentedByFourSpaces) {
    // Capitals sort before small letters, so "Form~!Completed" leads, and "count" comes before the
    // longer key that starts with it. The nested map goes one level deeper, to eight spaces, and
    // no line break follows the last brace.
    EXPECT_EQ(FormSummaryPage::buildPage(kAnswers, false),
              "{\n"
              "    \"Form~!Completed\": true,\n"
              "    \"count\": 3,\n"
              "    \"count~!error\": \"*This field is required\",\n"
              "    \"rep^!repeaterState\": {\n"
              "        \"count\": 1\n"
              "    },\n"
              "    \"site\": \"North gate\"\n"
              "}");
}

TEST(FormSummaryPageTest, WithValuesOnlyLeavesOutPropertyAndRepeaterStateKeys) {
    // Of the five entries, "count~!error", "Form~!Completed" and "rep^!repeaterState" drop out,
    // which leaves the two plain answers.
    EXPECT_EQ(FormSummaryPage::buildPage(kAnswers, true),
              "{\n    \"count\": 3,\n    \"site\": \"North gate\"\n}");
}

TEST(FormSummaryPageTest, PrintsDatesMediaAndSelectionsAndLeavesOutAFormHandle) {
    const DateTime taken = DateTime::utc(2024, 3, 5, 10, 30);
    const ValueMap values = {
        {"visited", DateTime::utc(2024, 1, 5)},
        {"photo", ValueList{Value::of(PhotoItem("/media/17/photos/a.jpg", taken, true))}},
        {"kind", Value::of(OptionSelection("v1", "Fence", "Boundary"))},
        {"f~#key", EngineObject<std::shared_ptr<IFunctionHost>>::wrap(
                       std::make_shared<NoFunctionHost>(), "handle")},
    };
    const QString page = FormSummaryPage::buildPage(values, false);
    // A date given without a time is printed as midnight UTC with milliseconds, in the same form
    // as the photo's 10:30.
    EXPECT_TRUE(page.contains("\"visited\": \"2024-01-05T00:00:00.000Z\"")) << page.toStdString();
    EXPECT_TRUE(page.contains("\"path\": \"/media/17/photos/a.jpg\"")) << page.toStdString();
    EXPECT_TRUE(page.contains("\"createdDate\": \"2024-03-05T10:30:00.000Z\""));
    EXPECT_FALSE(page.contains("isAnnotated"));
    EXPECT_TRUE(page.contains("\"caption\": \"Boundary\""));
    // The values-only flag is off here, so the key filter is not what removes the handle. It is
    // left out because an engine object has no place in the printed data.
    EXPECT_FALSE(page.contains("f~#key"));
}

TEST(FormSummaryPageTest, AValueWithoutJsonEncodingShowsItsTextFormAndTheRestStays) {
    // One value that cannot be encoded must not cost the reader the rest of the page. The callable
    // is shown by the name it was wrapped with.
    const ValueMap values = {
        {"action", CallableValue::wrap("printForm", [](const ValueList&) { return Value(); })},
        {"site", "North gate"},
    };
    const QString page = FormSummaryPage::buildPage(values, false);
    EXPECT_TRUE(page.contains("\"action\": \"printForm\"")) << page.toStdString();
    EXPECT_TRUE(page.contains("\"site\": \"North gate\""));
}

TEST(FormSummaryPageTest, ThePageShowsTheTextInAMonospaceFaceUnderItsTitle) {
    FormSummaryPage page(kAnswers, true);
    EXPECT_EQ(page.titleLabel()->text(), "Form Data Summary");
    EXPECT_EQ(page.text(), FormSummaryPage::buildPage(kAnswers, true));
    EXPECT_EQ(page.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    // findChild searches below the scroll area's widget and never returns that widget itself. The
    // next line covers a label placed directly in the scroll area.
    const QLabel* json = page.body()->widget()->findChild<QLabel*>();
    const QLabel* shown = json ? json : qobject_cast<QLabel*>(page.body()->widget());
    ASSERT_NE(shown, nullptr);
    // QFontInfo describes the font actually matched on this machine, while QFont would only repeat
    // what was asked for.
    EXPECT_TRUE(QFontInfo(shown->font()).fixedPitch());
}

}  // namespace
}  // namespace quillmere
