/*
 * Shows HTML at its full height without scroll bars, loads no resources and opens links outside
 * the app after a scheme check.
 */
#include "restricted_html_view.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>

namespace tarnwell {

RestrictedHtmlView::RestrictedHtmlView(const QString& html, QWidget* parent)
    : QTextBrowser(parent) {
    // Stops the browser from navigating by itself; clicks still arrive through anchorClicked.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    document()->setDocumentMargin(0);
    setHtml(html);
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        if (isOpenable(url)) {
            QDesktopServices::openUrl(url);
        }
    });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &RestrictedHtmlView::fitHeight);
}

// Compares the scheme alone, so relative links, which have none, and "file:" links are refused.
bool RestrictedHtmlView::isOpenable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QStringLiteral("http") || scheme == QStringLiteral("https")
           || scheme == QStringLiteral("mailto") || scheme == QStringLiteral("tel");
}

// An empty result for each request keeps images and style sheets named in the HTML from being
// read.
QVariant RestrictedHtmlView::loadResource(int, const QUrl&) {
    return {};
}

void RestrictedHtmlView::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    fitHeight();
}

void RestrictedHtmlView::fitHeight() {
    document()->setTextWidth(viewport()->width());
    // The cast cuts off fractions, which the 2 extra pixels make up for: 40.6 becomes 42.
    setFixedHeight(static_cast<int>(document()->size().height()) + 2);
}

}  // namespace tarnwell
