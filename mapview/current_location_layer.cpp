/*
 * Draws the device's latest usable position and, depending on the mode, lets the camera follow it.
 * Fixes from the source enter through take(), which stores them, asks for a repaint and may start
 * a move through the controller. paint() later reads only the stored fix, turns it into a screen
 * point and layers circle, wedge and marker there. The flag for the first position is shared by
 * the constructor, setAlignmentMode() and take().
 */
#include "mapview/current_location_layer.h"

#include <QLineF>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "mapview/animated_map_controller.h"

namespace tarnwell::mapview {
namespace {

// The heading wedge's colour at the marker and at its rim.
constexpr int kHeadingInnerAlpha = 204;
constexpr int kHeadingOuterAlpha = 0;
const QColor kMarkerRing(Qt::white);
const QColor kMarkerShadow(0, 0, 0, 46);

QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

}  // namespace

// The flag is set before the body runs because the last known position goes through take() like
// any other, and can already use up the single move of the once mode.
CurrentLocationLayer::CurrentLocationLayer(PositionSource* source, CurrentLocationStyle style,
                                           AlignmentMode mode, AnimatedMapController* controller,
                                           QObject* parent)
    : MapLayer(parent),
      source_(source),
      controller_(controller),
      style_(std::move(style)),
      mode_(mode),
      awaitsFirstPosition_(mode == AlignmentMode::once) {
    if (!source_) {
        return;
    }
    connect(source_, &PositionSource::positionUpdated, this, &CurrentLocationLayer::take);
    if (const std::optional<DevicePosition> last = source_->lastKnownPosition()) {
        take(*last);
    }
}

// Leaves mode and controller at their defaults, never and null, so the camera has two reasons to
// stay put. The caller owns the layer, which has no parent.
std::unique_ptr<CurrentLocationLayer> CurrentLocationLayer::stationary(PositionSource* source,
                                                                       QColor markerColor,
                                                                       QColor headingColor) {
    return std::make_unique<CurrentLocationLayer>(
        source, CurrentLocationStyle::withoutAccuracy(markerColor, headingColor));
}

// Without the early return, setting once again would arm the flag anew and the next fix would move
// the camera a second time.
void CurrentLocationLayer::setAlignmentMode(AlignmentMode mode) {
    if (mode == mode_) {
        return;
    }
    mode_ = mode;
    awaitsFirstPosition_ = mode == AlignmentMode::once;
}

// An unusable fix changes nothing: the old position stays and the once mode keeps waiting. In that
// mode the first usable fix moves the camera and the second only repaints.
void CurrentLocationLayer::take(const DevicePosition& position) {
    if (!position.isUsable()) {
        return;
    }
    position_ = position;
    requestRepaint();
    if (mode_ == AlignmentMode::always || (mode_ == AlignmentMode::once && awaitsFirstPosition_)) {
        awaitsFirstPosition_ = false;
        align(position.position);
    }
}

void CurrentLocationLayer::align(LatLng position) {
    if (!controller_) {
        return;
    }
    // The controller settles the move; a gesture or a newer move may cut it short, and nothing
    // here waits for it.
    static_cast<void>(
        controller_->animateTo(position, std::nullopt, std::nullopt, kMoveDurationMs));
}

std::optional<double> CurrentLocationLayer::accuracyRadius(const DevicePosition& position,
                                                           const MapCamera& camera) {
    if (!position.isUsable() || !position.hasAccuracy()) {
        return std::nullopt;
    }
    // Metres divided by metres per pixel: 50 m at 2 m per pixel is a radius of 25. The latitude
    // matters because the map's scale changes with it.
    return position.accuracy / camera.metersPerPixel(position.position.latitude);
}

void CurrentLocationLayer::paint(QPainter& painter, const MapCamera& camera) {
    if (!position_) {
        return;
    }
    const QPointF centre = camera.screenPointFor(position_->position);
    const std::optional<double> radius = accuracyRadius(*position_, camera);
    // How far the drawing can extend from the centre. With a radius of 150, a position 100 pixels
    // left of the view still gets painted, since its circle reaches in.
    const double reach =
        std::max({style_.markerSize / 2.0, style_.headingRadius, radius.value_or(0.0)});
    const QRectF view(QPointF(0, 0), camera.size());
    if (!view.adjusted(-reach, -reach, reach, reach).contains(centre)) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (style_.accuracyColor && radius) {
        paintAccuracy(painter, centre, *radius, camera.size());
    }
    if (position_->hasHeading()) {
        // Adding the map's rotation turns a compass heading into a screen direction: heading 90 on
        // a map turned by 30 points to 120.
        paintHeading(painter, centre, position_->heading + camera.rotation());
    }
    paintMarker(painter, centre);
    painter.restore();
}

void CurrentLocationLayer::paintAccuracy(QPainter& painter, QPointF centre, double radius,
                                         QSizeF view) const {
    painter.setBrush(*style_.accuracyColor);
    // A circle that holds the whole view is the view filled: no ellipse of a million pixels.
    const QRectF area(QPointF(0, 0), view);
    // A circle that reaches the farthest corner covers the whole rectangle. From the middle of an
    // 800 by 600 view that distance is 500, so a radius of 500 or more fills it.
    const double farthest = std::max(
        {QLineF(centre, area.topLeft()).length(), QLineF(centre, area.topRight()).length(),
         QLineF(centre, area.bottomLeft()).length(), QLineF(centre, area.bottomRight()).length()});
    if (radius >= farthest) {
        painter.drawRect(area);
        return;
    }
    painter.drawEllipse(centre, radius, radius);
}

void CurrentLocationLayer::paintHeading(QPainter& painter, QPointF centre, double direction) const {
    const double radius = style_.headingRadius;
    // Strongest at the marker's rim, which hides the wedge's inner part.
    const double rim = std::clamp(style_.markerSize / 2.0 / radius, 0.0, 1.0);
    // With the default sizes the rim lies at 20 / 60, a third of the radius, so the fade runs over
    // the outer two thirds.
    QRadialGradient fade(centre, radius);
    fade.setColorAt(0.0, withAlpha(style_.headingColor, kHeadingInnerAlpha));
    fade.setColorAt(rim, withAlpha(style_.headingColor, kHeadingInnerAlpha));
    fade.setColorAt(1.0, withAlpha(style_.headingColor, kHeadingOuterAlpha));
    // Directions run clockwise from the top of the screen, Qt's angles counter-clockwise from
    // three o'clock.
    const double start = 90.0 - direction - style_.headingSweep / 2.0;
    // The path starts at the centre, so arcTo() first adds a straight edge out to the arc. For
    // direction 0 and sweep 60 the arc runs from 60 to 120 in Qt's angles, centred on the top.
    QPainterPath wedge(centre);
    wedge.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), start,
                style_.headingSweep);
    wedge.closeSubpath();
    painter.fillPath(wedge, fade);
}

// Three discs painted over each other, so their order matters. The defaults give radii of 20.5, 20
// and 14; an inset larger than the marker's half leaves a dot of radius 0, not a negative one.
void CurrentLocationLayer::paintMarker(QPainter& painter, QPointF centre) const {
    const double outer = style_.markerSize / 2.0;
    const double inner = std::max(outer - style_.markerInset, 0.0);
    painter.setBrush(kMarkerShadow);
    painter.drawEllipse(centre + QPointF(0, 1), outer + 0.5, outer + 0.5);
    painter.setBrush(kMarkerRing);
    painter.drawEllipse(centre, outer, outer);
    painter.setBrush(style_.markerColor);
    painter.drawEllipse(centre, inner, inner);
}

}  // namespace tarnwell::mapview
