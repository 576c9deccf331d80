// The HTML rows: the exact markup and name rule of the label row, and server HTML that can
// neither fetch nor run anything.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextFragment>

#include <httplib.h>
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/default_element_content_with_html.h"
#include "core/presentation/widgets/figma/default_value_widget.h"
#include "core/presentation/widgets/figma/html_element_content.h"
#include "core/presentation/widgets/figma/html_view.h"
#include "core/presentation/widgets/figma/name_widget.h"
#include "dev_server_process.h"
#include "support/info_fixture.h"

namespace tarnwell {
namespace {

using HtmlRowsTest = testing::InfoTest;

// Each case goes through markup() and renderedMarkup(). A name is escaped, gets one space on
// either side and stands in a label element before the untouched description. An empty name and a
// missing one both give back the description alone.
TEST_F(HtmlRowsTest, TheLabelMarkupPutsTheEscapedNameBeforeTheDescription) {
    const QString description = QStringLiteral("<b>Open</b> since <i>May</i>");
    const struct {
        std::optional<QString> name;
        QString markup;
    } cases[] = {
        {QStringLiteral("Status:"),
         QStringLiteral(
             "<label class=\"orvale-name\"> Status: </label><b>Open</b> since <i>May</i>")},
        {QStringLiteral(""), description},
        {std::nullopt, description},
        {QStringLiteral("<b>Bold</b> & \"co\""),
         QStringLiteral(
             "<label class=\"orvale-name\"> &lt;b&gt;Bold&lt;/b&gt; &amp; &quot;co&quot; "
             "</label><b>Open</b> since <i>May</i>")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultElementContentWithHtml::markup(c.name, description), c.markup);
        // The rendered form is the same markup with span tags in place of label tags. Replacing
        // them all is right here because no description in the table has a label of its own.
        QString rendered = c.markup;
        rendered.replace(QStringLiteral("<label"), QStringLiteral("<span"))
            .replace(QStringLiteral("</label>"), QStringLiteral("</span>"));
        EXPECT_EQ(DefaultElementContentWithHtml::renderedMarkup(c.name, description), rendered);
    }
    // Labels of the description itself stay labels.
    EXPECT_EQ(DefaultElementContentWithHtml::renderedMarkup(QStringLiteral("A"),
                                                            QStringLiteral("<label>x</label>")),
              QStringLiteral("<span class=\"orvale-name\"> A </span><label>x</label>"));
}

// The fallback works field by field. The third style sets just the weight 700 and the size 12.5,
// so these two stay while its empty family becomes Roboto and its missing colour #0a1839. Without
// a style, all four take their fallbacks.
TEST_F(HtmlRowsTest, TheNameRuleTakesTheNameStyleOrItsFallbacks) {
    // The fourth field, 1.5, has no counterpart in the expected rule.
    const TextStyle full{QStringLiteral("Montserrat"), 600, 16, 1.5, QColor(0xE6, 0x00, 0x60)};
    const struct {
        std::optional<TextStyle> style;
        QString rule;
    } cases[] = {
        {std::nullopt, QStringLiteral(".orvale-name { color: #0a1839; font-size: 14px; "
                                      "font-weight: 400; font-family: Roboto; }")},
        {full, QStringLiteral(".orvale-name { color: #e60060; font-size: 16px; font-weight: 600; "
                              "font-family: Montserrat; }")},
        {TextStyle{QString(), 700, 12.5, std::nullopt, std::nullopt},
         QStringLiteral(".orvale-name { color: #0a1839; font-size: 12.5px; font-weight: 700; "
                        "font-family: Roboto; }")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultElementContentWithHtml::nameStyleSheet(c.style), c.rule);
    }
}

// Looks at the built document instead of the style text: the colour handed to NameWidget has to
// arrive in the character format of the name.
TEST_F(HtmlRowsTest, TheNameSpanIsDrawnInTheNameStyle) {
    DefaultElementContentWithHtml content(
        std::make_shared<NameWidget>(QStringLiteral("Status:"), QColor(0xE6, 0x00, 0x60)),
        std::make_shared<DefaultValueWidget>(QStringLiteral("<b>Open</b>")));
    auto* view = place(qobject_cast<HtmlView*>(content.build(context())));
    ASSERT_NE(view, nullptr);
    // A fragment is a run of characters sharing one format, so the first one holds the name alone:
    // the bold value after it has another weight.
    const QTextBlock block = view->document().firstBlock();
    const QTextFragment name = block.begin().fragment();
    EXPECT_EQ(name.text().trimmed(), "Status:");
    EXPECT_EQ(name.charFormat().foreground().color(), QColor(0xE6, 0x00, 0x60));
    EXPECT_EQ(name.charFormat().fontWeight(), 400);
    EXPECT_GT(view->height(), 0);
}

TEST_F(HtmlRowsTest, HostileServerHtmlFetchesNothingAndRunsNothing) {
    testing::DevServerProcess server;
    server.start();
    const QString base = server.baseUrl();
    // arg() fills all the %1 markers, so the image, stylesheet, link and cell background point at
    // the local server, and a fetch of one of them would be in its log. The p, b and table tags
    // stay open, so the parser meets broken markup too.
    const QString hostile = QStringLiteral(
                                "<script>document.write('ran')</script>"
                                "<p onclick=\"alert(1)\" onmouseover=\"alert(2)\">Visit <b>us"
                                "<img src=\"%1/tiles/evil.png\">"
                                "<img src=\"file:///etc/passwd\">"
                                "<link rel=\"stylesheet\" href=\"%1/evil.css\">"
                                "<a href=\"%1/follow\">here</a>"
                                "<table><tr><td background=\"%1/bg.png\">cell")
                                .arg(base);
    // Drops what was logged so far, so that the counts below cover the two views alone.
    server.clearRequests();
    HtmlElementContent withName(std::make_shared<DefaultNameWidget>(QStringLiteral("Notes:")),
                                std::make_shared<DefaultValueWidget>(hostile));
    HtmlElementContent alone(nullptr, std::make_shared<DefaultValueWidget>(hostile));
    QWidget* row = place(withName.build(context()));
    auto* html = qobject_cast<HtmlView*>(alone.build(context()));
    ASSERT_NE(html, nullptr);
    column_->insertWidget(0, html);
    settle();
    // Grabbing paints the widgets, so a resource loaded as late as painting is also asked for
    // before the log is read.
    row->grab();
    html->grab();
    QTest::mouseClick(html, Qt::LeftButton, {}, QPoint(20, 5));
    settle();

    // The script's own source contains "ran", so this fails when the script has run and also when
    // its source is shown as text.
    EXPECT_FALSE(html->document().toPlainText().contains(QStringLiteral("ran")));
    EXPECT_TRUE(html->document().toPlainText().contains(QStringLiteral("Visit us")));
    EXPECT_GE(html->document().refusedResources(), 2);
    // Counts requests whose path does not begin with /admin. rfind() from position 0 can match at
    // the start alone, and a request without a path counts as outside.
    const auto outsideAdmin = [&server] {
        int count = 0;
        for (const auto& request : server.requests()) {
            const std::string path = request.value("path", std::string());
            count += path.rfind("/admin", 0) == 0 ? 0 : 1;
        }
        return count;
    };
    EXPECT_EQ(outsideAdmin(), 0) << server.requests().dump();
    // The log does hear a fetch of such an address.
    httplib::Client("127.0.0.1", server.port()).Get("/tiles/evil.png");
    // The log was not cleared again, so a count of one also means that the views have sent nothing
    // since the check above.
    EXPECT_EQ(outsideAdmin(), 1);
}

}  // namespace
}  // namespace tarnwell
