/*
 * Draws a title of one or more lines in the style that the surrounding MenuActionButton's state
 * calls for. The state is read on each paint and never stored here, so the row has to repaint this
 * view when it changes. Measuring and drawing share the same paddings and line height.
 */
#include "large_item.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "menu_action_button.h"

namespace tarnwell {

namespace {

// The title's own padding inside the row's.
const QMargins kTitlePadding(2, 6, 2, 6);

}  // namespace

LargeItem::LargeItem(QString title, Look look, QWidget* parent)
    : QWidget(parent), title_(std::move(title)), look_(std::move(look)) {
    setObjectName(QStringLiteral("largeItem"));
}

QMargins LargeItem::itemPadding(bool hasLeading) {
    return QMargins(hasLeading ? 9 : 16, 11, 16, 11);
}

MenuTextStyle LargeItem::currentStyle() const {
    // The pressed style is checked first; stateOf() is false for a pressed row anyway.
    if (MenuActionButton::pressedOf(this)) {
        return look_.pressedTextStyle;
    }
    if (MenuActionButton::stateOf(this)) {
        return look_.textStyle.withColor(look_.hoverTextColor);
    }
    return look_.textStyle;
}

double LargeItem::lineHeight(const MenuTextStyle& style) const {
    const QFontMetricsF metrics(style.toFont(look_.textScaleFactor));
    // A style's height is a multiple of its font size: size 17 with height 1.3 gives 22.1, rounded
    // up to 23. Without one, the font's own height is used.
    const double size = style.size.value_or(14) * look_.textScaleFactor;
    return style.height ? std::ceil(*style.height * size) : metrics.height();
}

QRect LargeItem::textRect() const {
    // With a leading column the text starts 9 + 2 = 11 in and ends 16 + 2 = 18 before the edge,
    // with 11 + 6 = 17 above and below.
    return rect().marginsRemoved(itemPadding(look_.hasLeading)).marginsRemoved(kTitlePadding);
}

QStringList LargeItem::shownLines() const {
    QStringList lines = title_.split(QLatin1Char('\n'));
    bool cut = false;
    if (lines.size() > look_.maxLines) {
        lines = lines.mid(0, look_.maxLines);
        cut = true;
    }
    const QFontMetricsF metrics(currentStyle().toFont(look_.textScaleFactor));
    // A row narrower than its padding has a negative text width, taken as 0.
    const double width = std::max(0, textRect().width());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool last = i == lines.size() - 1;
        // With a limit of 2, "a\nb\nc" becomes "a" and "b…": the ellipsis marks the dropped line
        // even where "b" fits. Lines that are too wide are then shortened one by one, never
        // wrapped.
        const QString line = last && cut ? lines[i] + QChar(0x2026) : lines[i];
        lines[i] = metrics.horizontalAdvance(line) > width
                       ? metrics.elidedText(line, Qt::ElideRight, width)
                       : line;
    }
    return lines;
}

void LargeItem::paintEvent(QPaintEvent*) {
    const MenuTextStyle style = currentStyle();
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(style.toFont(look_.textScaleFactor));
    painter.setPen(style.color.value_or(QColor(Qt::black)));
    const QStringList lines = shownLines();
    const double height = lineHeight(style);
    const QRect area = textRect();
    // The lines sit in the middle of the row, at its start edge.
    double top = area.top() + (area.height() - height * lines.size()) / 2;
    for (const QString& line : lines) {
        painter.drawText(QRectF(area.left(), top, area.width(), height),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        top += height;
    }
}

QSize LargeItem::sizeHint() const {
    const int lines = std::min<int>(look_.maxLines, title_.count(QLatin1Char('\n')) + 1);
    const QMargins padding = itemPadding(look_.hasLeading) + kTitlePadding;
    // Measured with the normal style, so hovering or pressing does not change the row's size.
    const double content = lineHeight(look_.textStyle) * lines;
    const int height =
        int(std::ceil(std::max(look_.minHeight, content + padding.top() + padding.bottom())));
    const QFontMetricsF metrics(look_.textStyle.toFont(look_.textScaleFactor));
    const int width =
        int(std::ceil(metrics.horizontalAdvance(title_))) + padding.left() + padding.right();
    return QSize(width, height);
}

QSize LargeItem::minimumSizeHint() const {
    // The width may shrink to nothing because shownLines() shortens the text to fit; the height
    // may not.
    return QSize(0, sizeHint().height());
}

}  // namespace tarnwell
