#pragma once

#include <QPointer>
#include <memory>
#include <optional>

#include "mapview/alignment_mode.h"
#include "mapview/current_location_style.h"
#include "mapview/device_position.h"
#include "mapview/map_layer.h"
#include "mapview/position_source.h"

namespace tarnwell::mapview {

class AnimatedMapController;

// The device's position on the map: the accuracy circle in metres at the position's latitude,
// the heading wedge turned with the map, and over them the marker, upright and centred on the
// position. Positions that cannot be used are dropped; when the source falls silent the marker
// stays where it was, and without any position nothing is drawn.
//
// The alignment mode moves the camera to the position through the map's controller in 200 ms,
// keeping zoom and rotation: never, on the first position (after the layer is made or switched
// to once), or on every position. Source and controller are watched, not owned: once either is
// gone the layer does without it.
class CurrentLocationLayer : public MapLayer {
    Q_OBJECT

public:
    static constexpr int kMoveDurationMs = 200;

    // Without a controller the camera never moves, whatever the mode. The source's last known
    // position is taken at once.
    CurrentLocationLayer(PositionSource* source, CurrentLocationStyle style,
                         AlignmentMode mode = AlignmentMode::never,
                         AnimatedMapController* controller = nullptr, QObject* parent = nullptr);

    // The marker of the pin and capture screens: no accuracy circle, and the camera stays put.
    static std::unique_ptr<CurrentLocationLayer> stationary(PositionSource* source,
                                                            QColor markerColor,
                                                            QColor headingColor);

    AlignmentMode alignmentMode() const { return mode_; }
    // The same mode again changes nothing; a change to once waits for the next position.
    void setAlignmentMode(AlignmentMode mode);

    const std::optional<DevicePosition>& position() const { return position_; }
    const CurrentLocationStyle& style() const { return style_; }

    void paint(QPainter& painter, const MapCamera& camera) override;

    // The accuracy circle's radius in logical pixels under the camera; none when the position or
    // its accuracy cannot be used.
    static std::optional<double> accuracyRadius(const DevicePosition& position,
                                                const MapCamera& camera);

private:
    void take(const DevicePosition& position);
    void align(LatLng position);
    void paintAccuracy(QPainter& painter, QPointF centre, double radius, QSizeF view) const;
    void paintHeading(QPainter& painter, QPointF centre, double direction) const;
    void paintMarker(QPainter& painter, QPointF centre) const;

    QPointer<PositionSource> source_;
    QPointer<AnimatedMapController> controller_;
    CurrentLocationStyle style_;
    AlignmentMode mode_;
    bool awaitsFirstPosition_;
    std::optional<DevicePosition> position_;
};

}  // namespace tarnwell::mapview
