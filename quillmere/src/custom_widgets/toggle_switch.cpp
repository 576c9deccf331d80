/*
 * Draws a checkable button as a sliding switch, leaving clicks, the Space key and the checked
 * state itself to QAbstractButton. paintEvent derives everything from the current checked, enabled
 * and focus states, so there is no separate drawing state to keep in step. The focus handlers add
 * a signal to the base behaviour.
 */
#include "quillmere/src/custom_widgets/toggle_switch.h"

#include <QPainter>
#include <QPainterPath>

namespace quillmere {

namespace {

constexpr int kTrackWidth = 52;
constexpr int kTrackHeight = 32;
constexpr int kThumbInset = 4;

}  // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ToggleSwitch::setColors(const QColor& on, const QColor& off) {
    on_ = on;
    off_ = off;
    update();
}

QSize ToggleSwitch::sizeHint() const {
    return {kTrackWidth, kTrackHeight};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The off state's outline is 2 wide and centred on the track's edge, so it reaches 1 beyond
    // it; this inset keeps it from being clipped.
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    QColor trackColor = isChecked() ? on_ : QColor(0xE6, 0xE0, 0xEC);
    QColor thumbColor = isChecked() ? QColor(Qt::white) : off_;
    if (!isEnabled()) {
        trackColor.setAlphaF(isChecked() ? 0.38 : 0.12);
        thumbColor.setAlphaF(0.38);
    }
    painter.setPen(isChecked() ? Qt::NoPen : QPen(off_, 2));
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, radius, radius);
    // At the hinted 52 by 32 the track is 30 high, giving a thumb of 22 when on (30 - 8) and 14
    // when off (30 - 16), centred at x 36 or 16.
    const qreal thumb =
        isChecked() ? track.height() - 2 * kThumbInset : track.height() - 4 * kThumbInset;
    const qreal centreX = isChecked() ? track.right() - radius : track.left() + radius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(thumbColor);
    painter.drawEllipse(QPointF(centreX, track.center().y()), thumb / 2, thumb / 2);
    if (hasFocus()) {
        painter.setPen(QPen(on_, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
}

// The base handles the event first, so listeners to focusChanged run after the button has done its
// own focus work.
void ToggleSwitch::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    emit focusChanged(true);
}

void ToggleSwitch::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    emit focusChanged(false);
}

}  // namespace quillmere
