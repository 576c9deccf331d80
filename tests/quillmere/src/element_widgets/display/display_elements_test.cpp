/*
 * Checks the display-only, hidden and unknown form elements by building each from a JSON
 * definition inside a shown window and reading back its widgets. The fixture's helpers turn JSON
 * into a widget, let pending work and events run, and return the widget cast to the expected
 * class. Values travel through the shared registry, keyed by element id: tests write there, then
 * refresh the element or let events settle, then look at the widget or the stored value. The
 * reference text tests also depend on window size, since folding and dialog margins follow the
 * available width and the device.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTcpServer>
#include <QTest>
#include <QTextEdit>

#include "quillmere/src/element_widgets/display_element/display_element_widget.h"
#include "quillmere/src/element_widgets/element_error_panel.h"
#include "quillmere/src/element_widgets/hidden/hidden_widget.h"
#include "quillmere/src/element_widgets/label_element/label_element_widget.h"
#include "quillmere/src/element_widgets/reference_text/reference_text_dialog.h"
#include "quillmere/src/element_widgets/reference_text/reference_text_panel.h"
#include "quillmere/src/element_widgets/reference_text/reference_text_widget.h"
#include "quillmere/src/element_widgets/unknown_element/unknown_element_widget.h"
#include "support/element_fixture.h"
#include "wait_until.h"

namespace quillmere::testing {
namespace {

// A one-pixel PNG in a data address, the only kind of picture that may load.
const QString kPixel = QStringLiteral(
    "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQ"
    "DwAEhQGAhKmMIQAAAABJRU5ErkJggg==");

// HTML exactly this many pixels high.
QString htmlOfHeight(int height) {
    // The height attribute stretches the one-pixel picture, so the block's height does not depend
    // on fonts. The first arg call fills the lowest marker, the height, and the second fills the
    // picture address.
    return QStringLiteral("<img width='1' height='%1' src='%2'>").arg(height).arg(kPixel);
}

// The args text goes in unquoted, so it must be a complete JSON value such as "{}". The
// three-argument form of arg fills the markers in a single pass, so a percent marker inside args
// is left alone.
QString definition(const QString& type, const QString& id, const QString& args) {
    return QStringLiteral(R"({"type": "%1", "id": "%2", "args": %3})").arg(type, id, args);
}

// Display-only, hidden and unknown elements in a shown window.
class DisplayElementsTest : public ElementFixture {
protected:
    void SetUp() override {
        window->resize(390, 844);
        // A widget under a window that was never shown reports isVisible as false, so without this
        // the hidden element's visibility check would pass whatever the element did.
        window->show();
    }

    // The cast gives null when the definition produced a different widget class, which is why
    // tests assert on the result before using it. Settling and then processing events lets layouts
    // and posted work finish, so sizes can be read straight away.
    template <typename Element>
    Element* buildShown(const QString& json, std::optional<ElementContext> where = {}) {
        auto* element = qobject_cast<Element*>(build(json, std::move(where)));
        settle();
        QApplication::processEvents();
        return element;
    }

    // Resizes the window before building, so that the element's first layout already has the width
    // of the given device. The context passed along describes the same device, which keeps the two
    // in step.
    ReferenceTextWidget* reference(const QString& html, QSizeF device = kPhonePortrait) {
        window->resize(device.toSize());
        ValueMap args;
        args.insert(QStringLiteral("caption"), html);
        // The counter gives each element a new id within a test. Double quotes in the HTML are
        // escaped to keep the JSON string whole; nothing else is, so callers must pass HTML
        // without backslashes or raw line breaks.
        const QString json =
            QStringLiteral(R"({"type": "reference_text", "id": "ref%1",
            "args": {"caption": "%2"}})")
                .arg(references_++)
                .arg(QString(html).replace(QLatin1Char('"'), QStringLiteral("\\\"")));
        return buildShown<ReferenceTextWidget>(json, contextFor(device));
    }

    int references_ = 0;
};

TEST_F(DisplayElementsTest, ADisplayElementShowsItsCaptionWithNoSpaceAbove) {
    auto* element = buildShown<DisplayElementWidget>(definition(
        "display_element", "intro", R"({"caption": "<b>Read me</b>", "upperPadding": 20})"));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->textLabel()->text(), QStringLiteral("<b>Read me</b>"));
    // Plain text format means the tags in the caption appear as typed instead of making the words
    // bold.
    EXPECT_EQ(element->textLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(element->layout()->contentsMargins().top(), 0);

    // Without a caption the build yields an error panel carrying the element's id, so the test
    // fetches the last view and casts it itself.
    build(definition("display_element", "bare", "{}"));
    auto* panel = qobject_cast<ElementErrorPanel*>(lastView());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->fullId(), QStringLiteral("bare"));
}

TEST_F(DisplayElementsTest, AValueWrittenToTheElementsKeyReplacesItsCaptionAtTheNextRefresh) {
    auto* element = buildShown<DisplayElementWidget>(
        definition("display_element", "note", R"({"caption": "Old"})"));
    auto* label = buildShown<LabelElementWidget>(definition("label_element", "title", "{}"));
    registry->setValue(QStringLiteral("note"), QStringLiteral("New"));
    registry->setValue(QStringLiteral("title"), QStringLiteral("Written"));
    settle();
    // Writing to the registry does not touch the label by itself, even after settling; the new
    // text is picked up only by the refresh below.
    EXPECT_EQ(element->textLabel()->text(), QStringLiteral("Old"));
    element->refresh();
    label->refresh();
    EXPECT_EQ(element->textLabel()->text(), QStringLiteral("New"));
    EXPECT_EQ(label->textLabel()->text(), QStringLiteral("Written"));
}

TEST_F(DisplayElementsTest, LabelTypesStyleTheCaption) {
    const EngineTheme theme = *standInTheme();
    struct Row {
        const char* displayType;
        int pixelSize;
        QColor color;
    };
    const int plainSize = qRound(theme.textTheme.bodyMedium.size);
    const QColor plain = *theme.textTheme.bodyMedium.color;
    // Only "heading" changes the size and only "importantNote" changes the colour. The capitalised
    // "Heading" row shows that the match is case-sensitive: it gets the plain style.
    for (const Row& row :
         {Row{"heading", 20, plain}, Row{"importantNote", plainSize, theme.colorScheme.error},
          Row{"note", plainSize, plain}, Row{"none", plainSize, plain},
          Row{"termsAndConditions", plainSize, plain}, Row{"normal", plainSize, plain},
          Row{"Heading", plainSize, plain}}) {
        SCOPED_TRACE(row.displayType);
        auto* label = buildShown<LabelElementWidget>(definition(
            "label_element", QString::fromLatin1(row.displayType),
            QStringLiteral(R"({"caption": "Safety", "displayType": "%1"})").arg(row.displayType)));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textLabel()->font().pixelSize(), row.pixelSize);
        EXPECT_EQ(label->textLabel()->palette().color(QPalette::WindowText), row.color);
    }
    auto* empty = buildShown<LabelElementWidget>(definition("label_element", "empty", "{}"));
    EXPECT_EQ(empty->textLabel()->text(), QString());
    EXPECT_FALSE(empty->properties().preferredSizeWidget());
}

TEST_F(DisplayElementsTest, AReferenceTextFoldsAboveItsThresholdByDevice) {
    struct Row {
        int height;
        QSizeF device;
        bool folded;
        int previewHeight;
    };
    // The 70-pixel text is what separates the two tablet orientations: it stays whole in portrait
    // but folds to a 60-pixel preview in landscape. A 200-pixel text folds to 60 on the phone and
    // to 80 on the portrait tablet.
    for (const Row& row : {Row{50, kPhonePortrait, false, 0}, Row{200, kPhonePortrait, true, 60},
                           Row{70, kTabletPortrait, false, 0}, Row{200, kTabletPortrait, true, 80},
                           Row{70, kTabletLandscape, true, 60}}) {
        SCOPED_TRACE(std::to_string(row.height) + " high, " + std::to_string(row.device.width()));
        ReferenceTextWidget* element = reference(htmlOfHeight(row.height), row.device);
        ASSERT_NE(element, nullptr);
        ReferenceTextPanel* panel = element->panel();
        EXPECT_EQ(panel->isShortened(), row.folded);
        EXPECT_EQ(panel->fullTextLink()->isVisibleTo(panel), row.folded);
        if (row.folded) {
            EXPECT_EQ(panel->previewRect().height(), row.previewHeight);
            EXPECT_EQ(panel->fullTextLink()->text(), QStringLiteral("Full Text"));
            // A folded panel holds the link as well as the preview, so it can be taller than a
            // short text. The 70-pixel row is therefore held below 100, while the 200-pixel rows
            // must come out below 200.
            EXPECT_LT(panel->height(), qMax(row.height, 100));
        } else {
            EXPECT_GE(panel->height(), row.height);
        }
        // Deleting the widget takes it out of its parent, so the next row is not laid out beside
        // it.
        delete element;
    }
}

TEST_F(DisplayElementsTest,
       AReferenceTextIsMeasuredBeforeItIsFirstDrawnAndAgainWhenItsWidthChanges) {
    // A paragraph that wraps to many lines when narrow and fits two lines when wide.
    const QString words = QString(QStringLiteral("word ")).repeated(100);
    ReferenceTextWidget* element = reference(words);
    ReferenceTextPanel* panel = element->panel();
    EXPECT_TRUE(panel->isShortened());
    // Only the window changes here. No refresh is called, so the panel has to measure its text
    // again in response to the resize itself.
    window->resize(2400, 844);
    settle();
    QApplication::processEvents();
    EXPECT_FALSE(panel->isShortened());
    EXPECT_LE(element->heightNotifier().height(), 60);
}

TEST_F(DisplayElementsTest, FullTextOpensTheWholeTextInADialogWithMarginsByOrientation) {
    ReferenceTextWidget* element = reference(htmlOfHeight(300));
    ReferenceTextPanel* panel = element->panel();
    // The click is sent to the panel at the link's position, not to the link widget, so the panel
    // has to react to it.
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->fullTextLink()->geometry().center());
    ReferenceTextDialog* dialog = element->dialog();
    ASSERT_NE(dialog, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->textView()->document()->toHtml(), panel->document().toHtml());
    EXPECT_EQ(dialog->box()->geometry().left(), 16);
    // Portrait leaves 16 pixels on either side: 390 - 32 = 358. The height limit is 80 percent of
    // the window, 844 * 0.8 = 675.2, rounded to 675.
    EXPECT_EQ(dialog->box()->width(), 390 - 32);
    EXPECT_LE(dialog->box()->height(), qRound(844 * 0.8));

    // The dialog stays open during the resize and must follow it. In landscape the side margin is
    // 168, so the box is 1280 - 336 = 944 wide.
    window->resize(1280, 800);
    QApplication::processEvents();
    EXPECT_EQ(dialog->box()->geometry().left(), 168);
    EXPECT_EQ(dialog->box()->width(), 1280 - 336);

    QTest::keyClick(dialog, Qt::Key_Escape);
    QApplication::processEvents();
    // Once closed, the dialog is no longer held by the element, so the local pointer must not be
    // used from here on.
    EXPECT_EQ(element->dialog(), nullptr);
}

TEST_F(DisplayElementsTest, ReferenceHtmlLoadsNothingFromOutsideAndOpensNoLink) {
    QTcpServer server;
    // No port is given, so the system picks a free one. The addresses below point at this server,
    // which turns an attempted load into a connection the test can see.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    const QString pixel = kPixel;
    // The arg call binds tighter than the plus signs, so it fills only the first literal; the
    // stylesheet link gets its address from its own arg call.
    const QString html = QStringLiteral(
                             "<p style=\"background-image: url('%1/back.png')\">"
                             "<img src='%1/tracker.png'><img src='file:///etc/hostname'>"
                             "<img src='qrc:/packages/quillmere/assets/icons/delete.svg'>"
                             "<img src='%2'><a href='%1/open'>Open the link</a></p>"
                             "<script>document.write('ran')</script><form action='%1/post'>"
                             "<input name='q'></form>")
                             .arg(base, pixel)
                         + htmlOfHeight(300)
                         + QStringLiteral("<link rel='stylesheet' href='%1/style.css'>").arg(base);
    ReferenceTextWidget* element = reference(html);
    ReferenceTextPanel* panel = element->panel();
    element->openFullText();
    ReferenceTextDialog* dialog = element->dialog();
    ASSERT_NE(dialog, nullptr);
    QApplication::processEvents();
    QTextEdit* view = dialog->textView();
    const QPoint link =
        view->cursorRect(view->document()->find(QStringLiteral("Open the link"))).center();
    // The cursor rectangle is in viewport coordinates, so the click has to go to the viewport and
    // not to the text view around it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, link);
    // Time for a wrong connection to come, which a slow machine only hides, never fails by.
    QTest::qWait(200);

    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_FALSE(server.waitForNewConnection(100));
    // The panel and the dialog each have their own document and count refusals separately. The
    // count is a lower bound, as it depends on which resources the document asks for.
    EXPECT_GE(panel->document().refusedResources(), 3);
    EXPECT_GE(dialog->document().refusedResources(), 3);
    // The data picture must still load, which shows that the refusals are selective and do not
    // block pictures altogether.
    EXPECT_TRUE(panel->document().resource(QTextDocument::ImageResource, QUrl(pixel)).isValid());
    EXPECT_FALSE(panel->document().toPlainText().contains(QStringLiteral("ran")));
    EXPECT_EQ(QApplication::topLevelWidgets().contains(dialog), true);
}

TEST_F(DisplayElementsTest, HugeAndDeeplyNestedCaptionsAreShownWithoutFailing) {
    QString nested;
    for (int depth = 0; depth < 200; ++depth) {
        nested += QStringLiteral("<table><tr><td>");
    }
    nested += QStringLiteral("deep");
    for (int depth = 0; depth < 200; ++depth) {
        nested += QStringLiteral("</td></tr></table>");
    }
    ReferenceTextWidget* deep = reference(nested);
    ASSERT_NE(deep, nullptr);
    EXPECT_TRUE(deep->panel()->document().toPlainText().contains(QStringLiteral("deep")));

    // Integer division gives 1048576 / 6 = 174762 repeats of six characters, 1048572 in all, just
    // under 2^20.
    const QString huge = QStringLiteral("<p>") + QStringLiteral("fence ").repeated((1 << 20) / 6)
                         + QStringLiteral("</p>");
    ReferenceTextWidget* large = reference(huge);
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(large->panel()->isShortened());
    // The folded height has to agree with what the panel tells its layout for the same width.
    EXPECT_EQ(large->panel()->height(), large->panel()->heightForWidth(large->panel()->width()));
}

// A null storedBefore means that nothing is written to the registry before the element is built.
struct HiddenCase {
    const char* args;
    Value storedBefore;
    Value expected;
};

TEST_F(DisplayElementsTest, AHiddenElementWritesItsValueAtEveryBuildAndShowsNothing) {
    // The rows fix the order of precedence: a calculated value beats a stored one, and a stored
    // one beats the default. So 7 survives a default of 5 but gives way to "calc".
    const std::vector<HiddenCase> cases = {
        {R"({"defaultValue": 5})", Value(), Value(5)},
        {R"({"defaultValue": 5})", Value(7), Value(7)},
        {R"({"calculatedValue": "calc", "defaultValue": 5})", Value(7), Value("calc")},
        {R"({"defaultValue": true})", Value(), Value(true)},
    };
    int index = 0;
    for (const HiddenCase& row : cases) {
        SCOPED_TRACE(row.args);
        // A new id for each row keeps the value written by one row from counting as already stored
        // in the next.
        const QString id = QStringLiteral("h%1").arg(index++);
        if (!row.storedBefore.isNull()) {
            registry->setValue(id, row.storedBefore);
        }
        auto* hidden =
            buildShown<HiddenWidget>(definition("hidden", id, QString::fromUtf8(row.args)));
        ASSERT_NE(hidden, nullptr);
        EXPECT_FALSE(hidden->isVisible());
        EXPECT_EQ(stored(id), row.expected);
    }
    // A calculation writes again whenever what it listens to changes.
    auto* calculated = buildShown<HiddenWidget>(QStringLiteral(
        R"({"type": "hidden", "id": "sum", "listen": ["a"], "args": {"calculatedValue": "${a + 1}"}})"));
    // The listened key becomes 4, so the expression gives 4 + 1 = 5 with no refresh call.
    registry->setValue(QStringLiteral("a"), 4);
    settle();
    EXPECT_EQ(stored(QStringLiteral("sum")), Value(5));
    // A value written over the result does not last: the refresh calculates again from the
    // unchanged 4 and puts 5 back.
    registry->setValue(QStringLiteral("sum"), 99);
    calculated->refresh();
    EXPECT_EQ(stored(QStringLiteral("sum")), Value(5));
}

TEST_F(DisplayElementsTest, AHiddenElementIgnoresTheQuestionSettingsAndNeverErrs) {
    auto* hidden = buildShown<HiddenWidget>(
        definition("hidden", "secret",
                   R"({"caption": "Shown?", "requiredIf": true, "visibleIf": false,
            "validators": [{"type": "required"}], "defaultValue": ""})"));
    ASSERT_NE(hidden, nullptr);
    // The definition asks for a required answer in two ways, yet the form validates, and no error,
    // required or visible state is stored under the element's id.
    EXPECT_TRUE(form.validate());
    EXPECT_TRUE(stored(QStringLiteral("secret~!error")).isNull());
    EXPECT_TRUE(stored(QStringLiteral("secret~!required")).isNull());
    EXPECT_TRUE(stored(QStringLiteral("secret~!visible")).isNull());
    const ValueMap json = hidden->properties().toJson();
    // The caption, conditions and validators are dropped from the written properties, leaving just
    // these two keys in this order.
    EXPECT_EQ(json.keys(), (QStringList{"type", "defaultValue"}));
}

TEST_F(DisplayElementsTest, AnUnknownTypeShowsARedLineThenItsChildren) {
    auto* unknown = buildShown<UnknownElementWidget>(QStringLiteral(
        R"({"type": "sketch_pad", "id": "pad", "args": {"colour": "blue", "children": [
            {"type": "display_element", "id": "inside", "args": {"caption": "Inside"}},
            {"type": "another_unknown", "id": "deeper"}]}})"));
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->typeLine()->text(), QStringLiteral("Unknown element type: sketch_pad"));
    EXPECT_EQ(unknown->typeLine()->palette().color(QPalette::WindowText), QColor(Qt::red));
    ASSERT_EQ(unknown->childViews().size(), 2U);
    // The lookup goes by Qt object name, so it also shows that a built widget carries its element
    // id as its name.
    EXPECT_NE(window->findChild<DisplayElementWidget*>(QStringLiteral("inside")), nullptr);
    auto* deeper = window->findChild<UnknownElementWidget*>(QStringLiteral("deeper"));
    ASSERT_NE(deeper, nullptr);
    // This child has no args at all, which must give an empty list of children and not an error.
    EXPECT_TRUE(deeper->childViews().empty());
    EXPECT_EQ(deeper->typeLine()->text(), QStringLiteral("Unknown element type: another_unknown"));
    const ValueMap json = unknown->properties().toJson();
    // The written type is the generic one, while the original name appears in the red line.
    // Settings the element does not know, such as "colour", are kept as given.
    EXPECT_EQ(json.find(QStringLiteral("type"))->toText(), QStringLiteral("unknown_element"));
    EXPECT_EQ(json.find(QStringLiteral("colour"))->toText(), QStringLiteral("blue"));
}

}  // namespace
}  // namespace quillmere::testing
