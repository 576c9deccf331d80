/*
 * Draws a clickable header row and reports taps on it. The three places share one horizontal
 * layout, and each change of a widget goes through place(). The setters for background, border and
 * radius store a value and ask for a repaint only when it differs; paintEvent reads them together
 * with the pressed state. Mouse and keyboard both end in the tapped signal.
 */
#include "quillmere/src/reusable_widgets/expansion_tile_header.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace quillmere {

namespace {

// Black at alpha 31 of 255, about 12 percent, laid over the background.
const QColor kPressedShade(0, 0, 0, 0x1F);

}  // namespace

ExpansionTileHeader::ExpansionTileHeader(QWidget* parent)
    : QWidget(parent), row_(new QHBoxLayout(this)) {
    row_->setSpacing(0);
    row_->setContentsMargins(0, 0, 0, 0);
    setMinimumHeight(kMinHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ExpansionTileHeader::setLeading(QWidget* leading) {
    place(leading_, leading, 0, 0);
}

void ExpansionTileHeader::setTitle(QWidget* title) {
    // The title goes after a leading widget if there is one, so the places can be filled in any
    // order. It alone has a stretch and takes the spare width.
    place(title_, title, leading_ ? 1 : 0, 1);
}

void ExpansionTileHeader::setTrailing(QWidget* trailing) {
    place(trailing_, trailing, -1, 0);
}

void ExpansionTileHeader::place(QPointer<QWidget>& slot, QWidget* widget, int index, int stretch) {
    if (slot == widget) {
        return;
    }
    // Deleting the widget also takes it out of the layout, so its item does not linger there.
    delete slot.data();
    slot = widget;
    if (widget) {
        row_->insertWidget(index, widget, stretch, Qt::AlignVCenter);
        widget->show();
    }
}

void ExpansionTileHeader::setInsets(const QMargins& insets) {
    row_->setContentsMargins(insets);
}

void ExpansionTileHeader::setBackground(const QColor& color) {
    if (color != background_) {
        background_ = color;
        update();
    }
}

void ExpansionTileHeader::setBorder(const std::optional<BoxBorder>& border) {
    if (border != border_) {
        border_ = border;
        update();
    }
}

void ExpansionTileHeader::setCornerRadius(double radius) {
    if (radius != radius_) {
        radius_ = radius;
        update();
    }
}

void ExpansionTileHeader::setTextColor(const QColor& color) {
    QPalette shade = palette();
    if (shade.color(QPalette::WindowText) != color) {
        shade.setColor(QPalette::WindowText, color);
        shade.setColor(QPalette::Text, color);
        setPalette(shade);
    }
}

void ExpansionTileHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke is centred on the path, so moving in by half its width keeps it inside the
    // widget: a width of 2 gives an inset of 1.
    const double inset = border_ ? border_->width / 2.0 : 0.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath shape;
    shape.addRoundedRect(box, radius_, radius_);
    painter.fillPath(shape, background_);
    if (pressed_) {
        painter.fillPath(shape, kPressedShade);
    }
    // Qt draws a pen of width 0 as a one-pixel line, so zero has to be skipped here.
    if (border_ && border_->width > 0) {
        painter.strokePath(shape, QPen(border_->color, border_->width));
    }
}

void ExpansionTileHeader::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
}

void ExpansionTileHeader::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the row cancels the tap, but the shade still has to go.
    const bool wasPressed = pressed_;
    pressed_ = false;
    update();
    if (wasPressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint())) {
        emit tapped();
    }
}

void ExpansionTileHeader::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter) {
        emit tapped();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace quillmere
