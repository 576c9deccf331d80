#pragma once

#include <QObject>
#include <optional>

#include "alignment_mode.h"
#include "mapview/lat_lng.h"

namespace tarnwell {

namespace mapview {
class MapCamera;
}

// The main map's last camera and the current-location marker's alignment mode, kept for the
// whole run of the application (never stored): a map screen opened again finds them as left.
// Every field is empty at creation.
class MapDetailsStateNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::optional<mapview::LatLng>& lastCenter() const { return lastCenter_; }
    const std::optional<double>& lastZoom() const { return lastZoom_; }
    const std::optional<AlignmentMode>& alignmentMode() const { return alignmentMode_; }

    // Keeps the camera's centre and zoom and tells the listeners, also when nothing changed.
    void updateMapState(const mapview::MapCamera& camera);
    // Note: tells nobody; the marker layer writes it at each of its builds.
    void setAlignmentMode(AlignmentMode mode) { alignmentMode_ = mode; }

signals:
    void changed();

private:
    std::optional<mapview::LatLng> lastCenter_;
    std::optional<double> lastZoom_;
    std::optional<AlignmentMode> alignmentMode_;
};

}  // namespace tarnwell
