/*
 * Lays out HTML in a text document and paints it at the width the widget has. One document serves
 * both measuring and painting, and it keeps whatever text width was set last, so each path sets
 * the width before it reads the height or draws.
 */
#include "html_view.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <cmath>

namespace tarnwell {

HtmlView::HtmlView(const QString& html, const TextStyle& baseStyle, const QString& styleSheet,
                   QWidget* parent)
    : QWidget(parent), textColour_(baseStyle.color.value_or(palette().color(QPalette::Text))) {
    setObjectName(QStringLiteral("htmlView"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    document_.setUndoRedoEnabled(false);
    document_.setDocumentMargin(0);
    document_.setDefaultFont(baseStyle.toFont(font()));
    // QTextDocument applies its default style sheet to HTML that comes in later, so this must stay
    // ahead of the markup.
    document_.setDefaultStyleSheet(styleSheet);
    document_.setLimitedHtml(html);
}

int HtmlView::heightForWidth(int width) const {
    document_.setTextWidth(width);
    // Rounded up so that the last line is not cut: a height of 40.2 gives 41.
    return int(std::ceil(document_.size().height()));
}

QSize HtmlView::sizeHint() const {
    const int width = this->width() > 0 ? this->width() : 200;
    return QSize(width, heightForWidth(width));
}

void HtmlView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    document_.setTextWidth(width());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, textColour_);
    context.clip = QRectF(rect());
    document_.documentLayout()->draw(&painter, context);
}

}  // namespace tarnwell
