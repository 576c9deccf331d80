/*
 * Paints a checkable button from a look and measures it from the same values. The size methods and
 * the painting share iconRoom, textFlags and the padding, so a change to the layout in one has to
 * be made in the others, or text is cut off or elided. The checked state is not read while
 * painting: it shows only through the look that is set.
 */
#include "quillmere/src/custom_widgets/option_button.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace quillmere {

namespace {

constexpr double kInactiveOpacity = 0.38;
const QColor kFocusRing(0x78, 0x27, 0xFF);

}  // namespace

OptionButton::OptionButton(QString optionValue, QWidget* parent)
    : QAbstractButton(parent), optionValue_(std::move(optionValue)) {
    setCheckable(true);
    // The ring painted around the button follows setCurrent, not the keyboard focus, which the
    // button never takes.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void OptionButton::setLook(const Look& look) {
    if (look == look_) {
        return;
    }
    const bool resized = look.font != look_.font || look.padding != look_.padding
                         || look.icon != look_.icon || look.wraps != look_.wraps;
    look_ = look;
    QSizePolicy policy(look.wraps ? QSizePolicy::Preferred : QSizePolicy::Fixed,
                       QSizePolicy::Fixed);
    // Only wrapped text has a height that depends on the width, so only then should a layout ask
    // heightForWidth.
    policy.setHeightForWidth(look.wraps);
    setSizePolicy(policy);
    if (resized) {
        updateGeometry();
    }
    update();
}

void OptionButton::setActive(bool active) {
    setEnabled(active);
    setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void OptionButton::setCurrent(bool current) {
    if (current != current_) {
        current_ = current;
        update();
    }
}

// An icon 18 wide with a gap of 8 takes 26 pixels; without an icon the gap is dropped too.
int OptionButton::iconRoom() const {
    return look_.icon ? qRound(look_.icon->width()) + look_.iconGap : 0;
}

int OptionButton::textFlags() const {
    return Qt::AlignLeft | Qt::AlignVCenter | (look_.wraps ? Qt::TextWordWrap : Qt::TextSingleLine);
}

QSize OptionButton::sizeHint() const {
    const QFontMetrics metrics(look_.font);
    // Whole pixels would cut off the fraction the text needs, and the text would be elided.
    const int textWidth = qCeil(QFontMetricsF(look_.font).horizontalAdvance(text())) + 2;
    const int textHeight = qMax(metrics.height(), look_.icon ? qRound(look_.icon->height()) : 0);
    const QMargins& pad = look_.padding;
    // The last 2 in each direction is the one-pixel edge that paintEvent takes off each side. A
    // text 40.3 wide counts as 41 + 2 = 43; with padding of 12 on both sides and no icon the hint
    // is 69, and painting gets back 69 - 2 - 24 = 43.
    return {pad.left() + iconRoom() + textWidth + pad.right() + 2,
            pad.top() + textHeight + look_.textBottomGap + pad.bottom() + 2};
}

QSize OptionButton::minimumSizeHint() const {
    if (!look_.wraps) {
        return sizeHint();
    }
    // Leaves at least 24 pixels for wrapped text, with the height it would need at a width of 120.
    return {look_.padding.left() + iconRoom() + look_.padding.right() + 24, heightForWidth(120)};
}

int OptionButton::heightForWidth(int width) const {
    const QMargins& pad = look_.padding;
    // At least 1, as a width below the padding would otherwise give an empty or negative rectangle
    // to wrap in.
    const int textWidth = qMax(1, width - pad.left() - pad.right() - iconRoom() - 2);
    const QFontMetrics metrics(look_.font);
    // The great height stands for no limit, so that the bounds grow with the number of lines.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, textWidth, 100000), textFlags(), text());
    const int textHeight = qMax(bounds.height(), look_.icon ? qRound(look_.icon->height()) : 0);
    return pad.top() + textHeight + look_.textBottomGap + pad.bottom() + 2;
}

QRect OptionButton::textRect(const QRect& box) const {
    const QRect inner = box.marginsRemoved(look_.padding);
    return inner.adjusted(iconRoom(), 0, 0, -look_.textBottomGap);
}

void OptionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        painter.setOpacity(kInactiveOpacity);
    }
    // Moved in by half a pixel so that the one-pixel border falls on whole pixels and stays inside
    // the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, look_.radius, look_.radius);
    painter.fillPath(shape, look_.background);
    painter.setPen(QPen(current_ ? kFocusRing : look_.borderColor, current_ ? 2 : 1));
    painter.drawPath(shape);

    const QRect box = rect().adjusted(1, 1, -1, -1);
    const QRect textArea = textRect(box);
    if (look_.icon) {
        const QRect inner = box.marginsRemoved(look_.padding);
        const double size = look_.icon->width();
        const QRectF target(inner.left(), inner.top() + (textArea.height() - size) / 2.0, size,
                            size);
        const QFontMetrics metrics(look_.font);
        // In a row that wraps, the icon stays beside the first line.
        const double firstLine = inner.top() + (metrics.height() - size) / 2.0;
        // Text room above one and a half line heights counts as more than one line: with lines of
        // 16 the limit is 24, so 32 moves the icon up and 20 leaves it centred.
        look_.icon->paint(painter, look_.wraps && textArea.height() > metrics.height() * 1.5
                                       ? QRectF(target.left(), firstLine, size, size)
                                       : target);
    }
    painter.setFont(look_.font);
    painter.setPen(look_.textColor);
    // Compared in fractions, as sizeHint measures; wrapped text is never elided.
    const bool fits =
        look_.wraps || QFontMetricsF(look_.font).horizontalAdvance(text()) <= textArea.width();
    const QString shown =
        fits ? text()
             : QFontMetrics(look_.font).elidedText(text(), Qt::ElideRight, textArea.width());
    painter.drawText(textArea, textFlags(), shown);
}

}  // namespace quillmere
