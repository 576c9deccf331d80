/*
 * Draws a check box and steps its optional value on a click. Qt's checked flag has no room for a
 * third state, so value_ decides and the flag follows it in setValue. On a click QAbstractButton
 * first calls nextCheckState, which changes value_, and then emits clicked, which goes out as
 * toggledTo with the new value.
 */
#include "quillmere/src/custom_widgets/boolean_check_box.h"

#include <QPainter>
#include <QPainterPath>

namespace quillmere {

namespace {

constexpr int kCheckBoxSide = 40;
constexpr qreal kCheckBoxBox = 18;

}  // namespace

BooleanCheckBox::BooleanCheckBox(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] { emit toggledTo(value_); });
}

void BooleanCheckBox::setValue(std::optional<bool> value) {
    value_ = value;
    // Keeps setChecked from emitting toggled, so setting a value from code stays silent.
    const QSignalBlocker quiet(this);
    setChecked(value.value_or(false));
    // Needed for a change between none and false, where the checked flag stays false and
    // setChecked alone would not repaint.
    update();
}

void BooleanCheckBox::setInError(bool inError) {
    inError_ = inError;
    update();
}

void BooleanCheckBox::setColors(const QColor& active, const QColor& error) {
    active_ = active;
    error_ = error;
    update();
}

std::optional<bool> BooleanCheckBox::nextValue() const {
    // With two states, taps lead away from none and never back to it.
    if (!value_) {
        return false;
    }
    if (*value_) {
        return threeStates_ ? std::nullopt : std::optional<bool>(false);
    }
    return true;
}

void BooleanCheckBox::nextCheckState() {
    setValue(nextValue());
}

QSize BooleanCheckBox::sizeHint() const {
    return {kCheckBoxSide, kCheckBoxSide};
}

void BooleanCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // In a 40 by 40 widget the box starts at 20 - 9 = 11 both ways; the space around it still
    // takes clicks.
    const QRectF box(QPointF(width() / 2.0 - kCheckBoxBox / 2, height() / 2.0 - kCheckBoxBox / 2),
                     QSizeF(kCheckBoxBox, kCheckBoxBox));
    QColor colour = inError_ ? error_ : active_;
    if (!isEnabled()) {
        colour = QColor(0xB6, 0xB6, 0xB6);
    }
    const bool marked = !value_ || *value_;
    if (marked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
    } else {
        painter.setPen(QPen(inError_ ? error_ : QColor(0x49, 0x45, 0x4F), 2));
        painter.setBrush(Qt::NoBrush);
    }
    // The 2 wide outline is centred on its path, so an inset of 1 keeps it within the box.
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 2, 2);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (!value_) {
        painter.drawLine(QPointF(box.left() + 4, box.center().y()),
                         QPointF(box.right() - 4, box.center().y()));
    } else if (*value_) {
        QPainterPath tick;
        tick.moveTo(box.left() + 4, box.center().y());
        tick.lineTo(box.left() + 7.5, box.bottom() - 5);
        tick.lineTo(box.right() - 4, box.top() + 5);
        // The brush still has the box's colour, so the area the open path encloses does not show.
        painter.drawPath(tick);
    }
    if (hasFocus()) {
        painter.setPen(QPen(colour, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
}

}  // namespace quillmere
