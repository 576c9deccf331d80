/*
 * Paints a round button in code, without image files. The symbol picks the diameter, the
 * accessible name and the shape; the setters store a change and ask for a repaint, and paintEvent
 * draws the circle first and the symbol over it.
 */
#include "quillmere/src/custom_widgets/map/tracker_round_button.h"

#include <QPainter>
#include <QPainterPath>

namespace quillmere {

namespace {

constexpr double kTrackerIconBox = 24.0;
constexpr double kStopSquare = 12.0;
constexpr double kStopSquareRadius = 2.0;

// The play and pause symbols on a 24-unit grid, as icon fonts draw them.
QPainterPath trackerSymbolPath(TrackerRoundButton::Symbol symbol) {
    QPainterPath path;
    if (symbol == TrackerRoundButton::Symbol::play) {
        path.moveTo(8, 5);
        path.lineTo(8, 19);
        path.lineTo(19, 12);
        path.closeSubpath();
    } else {
        // Two bars 4 wide with a gap of 4, from 6 to 18 and so centred on 12. Stop would land here
        // too, but paintEvent draws it itself and returns before asking for a path.
        path.addRect(6, 5, 4, 14);
        path.addRect(14, 5, 4, 14);
    }
    return path;
}

QString trackerSymbolName(TrackerRoundButton::Symbol symbol) {
    switch (symbol) {
        case TrackerRoundButton::Symbol::play:
            return QStringLiteral("Play");
        case TrackerRoundButton::Symbol::pause:
            return QStringLiteral("Pause");
        case TrackerRoundButton::Symbol::stop:
            break;
    }
    return QStringLiteral("Stop");
}

}  // namespace

TrackerRoundButton::TrackerRoundButton(Symbol symbol, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // The size is fixed once, from the first symbol; play and pause share a diameter, so switching
    // between them needs no new size.
    setFixedSize(sizeHint());
    setAccessibleName(trackerSymbolName(symbol));
}

void TrackerRoundButton::setSymbol(Symbol symbol) {
    if (symbol == symbol_) {
        return;
    }
    symbol_ = symbol;
    setAccessibleName(trackerSymbolName(symbol));
    update();
}

void TrackerRoundButton::setColors(QColor circle, QColor symbol) {
    if (circle == circle_ && symbol == symbolColor_) {
        return;
    }
    circle_ = circle;
    symbolColor_ = symbol;
    update();
}

QSize TrackerRoundButton::sizeHint() const {
    return {diameter(), diameter()};
}

int TrackerRoundButton::diameter() const {
    return symbol_ == Symbol::stop ? kStopDiameter : kPlayPauseDiameter;
}

void TrackerRoundButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // With no outline, the shapes are exactly their filled areas.
    painter.setPen(Qt::NoPen);
    painter.setBrush(circle_);
    const QRectF area(rect());
    painter.drawEllipse(area);
    painter.setBrush(symbolColor_);
    if (symbol_ == Symbol::stop) {
        QRectF square(0, 0, kStopSquare, kStopSquare);
        square.moveCenter(area.center());
        painter.drawRoundedRect(square, kStopSquareRadius, kStopSquareRadius);
        return;
    }
    // Puts the middle of the 24-unit grid on the button's centre: at diameter 40 the origin moves
    // to (8, 8), and the tip of the play symbol lands at (27, 20).
    painter.translate(area.center() - QPointF(kTrackerIconBox / 2, kTrackerIconBox / 2));
    painter.drawPath(trackerSymbolPath(symbol_));
}

}  // namespace quillmere
