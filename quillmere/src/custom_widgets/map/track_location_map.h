#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "mapview/polyline.h"
#include "quillmere/src/api/map_settings.h"
#include "quillmere/src/custom_widgets/map/engine_map_box.h"
#include "quillmere/src/custom_widgets/map/track_file_reader.h"

namespace tarnwell::mapview {
class PolylineLayer;
}  // namespace tarnwell::mapview

namespace quillmere {

struct EngineTheme;

// The track-location question's map: the engine's basemap, one polyline per track (width 4,
// round caps and joins) and the settings' attribution view on top; zoom 1 to the settings'
// highest, no gesture but the tap. It starts over the middle of the tracks' points at zoom 13,
// or over (0, 0) at zoom 1 without points. It lies 8 inside a box of corner radius 8 in the box
// colour.
class TrackLocationMap final : public EngineMapBox {
    Q_OBJECT

public:
    static constexpr double kLineWidth = 4;
    static constexpr double kMinZoom = 1;
    static constexpr double kStartZoom = 13;
    static constexpr int kBoxPadding = 8;
    static inline const QColor kDefaultLineColor = QColor(0xBC, 0x93, 0xFF);

    TrackLocationMap(const MapSettings& settings, std::shared_ptr<const EngineTheme> theme,
                     std::vector<Track> tracks, QWidget* parent = nullptr);
    ~TrackLocationMap() override;

    // The theme's focused input border, else kDefaultLineColor.
    static QColor lineColor(const EngineTheme& theme);

    void setTracks(std::vector<Track> tracks);
    const std::vector<Track>& tracks() const { return tracks_; }
    // Every point of every track, in order.
    std::vector<tarnwell::mapview::LatLng> points() const;

    tarnwell::mapview::PolylineLayer* polylineLayer() const { return polylines_; }
    double maxZoom() const { return maxZoom_; }

private:
    std::vector<tarnwell::mapview::Polyline> polylinesOf(const std::vector<Track>& tracks) const;

    std::vector<Track> tracks_;
    QColor lineColor_;
    double maxZoom_;
    tarnwell::mapview::PolylineLayer* polylines_;
};

}  // namespace quillmere
