/*
 * Draws a clock face and turns mouse clicks into an hour or a minute. positionOf maps a value to a
 * point and valueAt maps a point back to a value; both take their ring sizes from radiusFor, so
 * the drawn numbers and the click areas agree only while they share it. The setters store state
 * and repaint without a signal. A click that lands on a choosable value stores it, repaints and
 * then emits chosen.
 */
#include "quillmere/src/custom_widgets/clock_dial.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace quillmere {

namespace {

const QColor kFace(0xEC, 0xE6, 0xF0);
const QColor kHand(0x78, 0x27, 0xFF);
const QColor kNumber(0x1D, 0x1B, 0x20);
const QColor kGreyed(0xB6, 0xB6, 0xB6);
constexpr double kNumberRadius = 18;

}  // namespace

ClockDial::ClockDial(QWidget* parent) : QWidget(parent) {
    setMinimumSize(200, 200);
    setCursor(Qt::PointingHandCursor);
}

void ClockDial::setUnit(Unit unit, bool use24h) {
    unit_ = unit;
    use24h_ = use24h;
    update();
}

void ClockDial::setValue(int value) {
    value_ = value;
    update();
}

void ClockDial::setEnabledTest(std::function<bool(int)> test) {
    enabled_ = std::move(test);
    update();
}

void ClockDial::setAfternoon(bool afternoon) {
    afternoon_ = afternoon;
    update();
}

bool ClockDial::isChoosable(int value) const {
    // Without a test every value is choosable.
    return !enabled_ || enabled_(value);
}

bool ClockDial::onInnerRing(int value) const {
    return unit_ == Unit::hour && use24h_ && value >= 12;
}

// The number's radius and 4 pixels are kept free at the rim. At 256 by 256 the outer ring lies at
// 128 - 18 - 4 = 106 and the inner one at 106 - 36 - 4 = 66, so the numbers of the two rings don't
// overlap.
double ClockDial::radiusFor(bool inner) const {
    const double outer = std::min(width(), height()) / 2.0 - kNumberRadius - 4;
    return inner ? outer - 2 * kNumberRadius - 4 : outer;
}

QString ClockDial::label(int value) const {
    if (unit_ == Unit::minute) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    }
    if (use24h_) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    }
    // Hours 0 and 12 both read "12", and 15 reads "3".
    const int twelve = value % 12;
    return QString::number(twelve == 0 ? 12 : twelve);
}

QPointF ClockDial::positionOf(int value) const {
    const int steps = unit_ == Unit::minute ? 60 : 12;
    // Angle 0 points right in Qt's coordinates, so a quarter turn is taken off to put 0 at the
    // top. Minute 15 gives a quarter turn less a quarter turn, 0, which is the right-hand side.
    // The modulo puts hours 3 and 15 at the same angle.
    const double angle = 2 * M_PI * double(value % steps) / steps - M_PI / 2;
    const double radius = radiusFor(onInnerRing(value));
    return QPointF(width() / 2.0 + radius * std::cos(angle),
                   height() / 2.0 + radius * std::sin(angle));
}

int ClockDial::valueAt(const QPointF& point) const {
    const QPointF centre(width() / 2.0, height() / 2.0);
    const QPointF offset = point - centre;
    const double distance = std::hypot(offset.x(), offset.y());
    // Close to the centre the angle means little, and beyond the numbers' outer edge there is no
    // face to hit.
    if (distance < 8 || distance > radiusFor(false) + kNumberRadius) {
        return -1;
    }
    double turn = std::atan2(offset.y(), offset.x()) + M_PI / 2;
    // atan2 gives -pi to pi, so after the quarter turn the upper left part of the face is negative
    // and is wrapped into 0 to 2 pi.
    if (turn < 0) {
        turn += 2 * M_PI;
    }
    if (unit_ == Unit::minute) {
        // Just left of the top the rounding gives 60, which the modulo turns into 0.
        return int(std::lround(turn / (2 * M_PI) * 60)) % 60;
    }
    int hour = int(std::lround(turn / (2 * M_PI) * 12)) % 12;
    if (use24h_) {
        // The border between the rings is halfway: with radii 106 and 66, a click nearer than 86
        // counts as the inner ring.
        const bool inner = distance < (radiusFor(false) + radiusFor(true)) / 2;
        return inner ? hour + 12 : hour;
    }
    return afternoon_ ? hour + 12 : hour;
}

void ClockDial::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double face = std::min(width(), height()) / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFace);
    painter.drawEllipse(centre, face, face);

    const QPointF hand = positionOf(value_);
    painter.setPen(QPen(kHand, 2));
    painter.drawLine(centre, hand);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHand);
    painter.drawEllipse(centre, 3, 3);
    // The knob is painted before the numbers so that the chosen one shows in white on top of it. A
    // minute such as 7 has a knob but no number of its own.
    painter.drawEllipse(hand, kNumberRadius, kNumberRadius);

    QFont font = painter.font();
    font.setPixelSize(15);
    painter.setFont(font);
    QList<int> shown;
    if (unit_ == Unit::minute) {
        for (int minute = 0; minute < 60; minute += 5) {
            shown.append(minute);
        }
    } else {
        const int first = use24h_ ? 0 : (afternoon_ ? 12 : 0);
        const int last = use24h_ ? 23 : first + 11;
        for (int hour = first; hour <= last; ++hour) {
            shown.append(hour);
        }
    }
    for (int value : shown) {
        const QPointF at = positionOf(value);
        const QRectF box(at.x() - kNumberRadius, at.y() - kNumberRadius, 2 * kNumberRadius,
                         2 * kNumberRadius);
        painter.setPen(value == value_ ? Qt::white : (isChoosable(value) ? kNumber : kGreyed));
        painter.drawText(box, Qt::AlignCenter, label(value));
    }
}

void ClockDial::mouseReleaseEvent(QMouseEvent* event) {
    const int value = valueAt(event->position());
    if (value < 0 || !isChoosable(value)) {
        return;
    }
    // Stored before the signal, so a slot that calls value() reads the new choice.
    value_ = value;
    update();
    emit chosen(value);
}

}  // namespace quillmere
