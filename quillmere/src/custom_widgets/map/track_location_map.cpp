/*
 * Draws recorded tracks as lines over the base class's map. The tracks' points set the starting
 * view once, in the constructor; the lines are built from tracks_ and handed to a polyline layer,
 * which setTracks fills again.
 */
#include "quillmere/src/custom_widgets/map/track_location_map.h"

#include "mapview/lat_lng_bounds.h"
#include "mapview/polyline_layer.h"
#include "quillmere/src/core/value.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

namespace mv = tarnwell::mapview;

namespace {

mv::MapOptions trackMapOptions(const std::vector<mv::LatLng>& points, double maxZoom) {
    mv::MapOptions options;
    options.minZoom = TrackLocationMap::kMinZoom;
    options.maxZoom = maxZoom;
    options.interactive = false;
    // Without points there is no box to take a middle from, so the options keep their default
    // centre.
    if (points.empty()) {
        options.initialZoom = TrackLocationMap::kMinZoom;
        return options;
    }
    options.initialCenter = mv::LatLngBounds::fromPoints(points).center();
    // The zoom is fixed and not fitted to the box, so a long track can reach beyond the view.
    options.initialZoom = TrackLocationMap::kStartZoom;
    return options;
}

std::vector<mv::LatLng> pointsOfTracks(const std::vector<Track>& tracks) {
    std::vector<mv::LatLng> points;
    for (const Track& track : tracks) {
        for (const LatLng& point : track) {
            points.push_back({point.latitude, point.longitude});
        }
    }
    return points;
}

}  // namespace

// The base class is initialised first, so it reads tracks before they are moved into tracks_.
// lineColor_ must be set before polylinesOf runs in the body.
TrackLocationMap::TrackLocationMap(const MapSettings& settings,
                                   std::shared_ptr<const EngineTheme> theme,
                                   std::vector<Track> tracks, QWidget* parent)
    : EngineMapBox(settings, theme, trackMapOptions(pointsOfTracks(tracks), settings.maxZoom),
                   kBoxPadding, parent),
      tracks_(std::move(tracks)),
      lineColor_(lineColor(theme ? *theme : EngineTheme())),
      maxZoom_(settings.maxZoom) {
    setObjectName(QStringLiteral("trackLocationMap"));
    polylines_ = addLayer(std::make_unique<mv::PolylineLayer>(polylinesOf(tracks_)));
}

TrackLocationMap::~TrackLocationMap() = default;

QColor TrackLocationMap::lineColor(const EngineTheme& theme) {
    return theme.focusedInputBorder.value_or(kDefaultLineColor);
}

// Replaces the lines only; the centre and zoom are not worked out again.
void TrackLocationMap::setTracks(std::vector<Track> tracks) {
    tracks_ = std::move(tracks);
    polylines_->setPolylines(polylinesOf(tracks_));
}

std::vector<mv::LatLng> TrackLocationMap::points() const {
    return pointsOfTracks(tracks_);
}

// An empty track still gives a line without points, so lines and tracks keep the same indexes.
std::vector<mv::Polyline> TrackLocationMap::polylinesOf(const std::vector<Track>& tracks) const {
    std::vector<mv::Polyline> lines;
    lines.reserve(tracks.size());
    for (const Track& track : tracks) {
        mv::Polyline line;
        line.style.width = kLineWidth;
        line.style.color = lineColor_;
        for (const LatLng& point : track) {
            line.points.push_back({point.latitude, point.longitude});
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace quillmere
