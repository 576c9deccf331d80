#pragma once

#include <QCoroTask>
#include <QSet>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/location_feature/location/presentation/i_location_tap_selection.h"
#include "features/location_feature/location/presentation/location_map_shapes.h"
#include "features/location_feature/location/presentation/location_marker_style.h"
#include "features/location_feature/location/presentation/renderer_resolution.h"
#include "mapview/marker.h"

namespace tarnwell::location_marker_steps {

// The selected look is this much larger than the normal one, both ways.
inline constexpr double kSelectedScale = 1.5;

// Where the markers of a location stand: every position of a point or multipoint geometry, in
// order; the location's own latitude and longitude for any other geometry. Throws for geometry
// that is missing, not a JSON object or unreadable.
std::vector<mapview::LatLng> markerPositionsOf(const MapLocationModel& location);

// The markers of a location in its style, one per position. The normal look comes from the
// registered view model's marker views: a picture at the style's width times the pixel ratio in
// device pixels, or a pin at the style's width; the box is the style's width and height in
// logical pixels either way. Throws for unreadable geometry and for image data that is not
// base64.
std::vector<MapLocationMarker> markersOf(const MapLocationModel& location,
                                         const RendererResolution& resolution, qreal ratio);

// One step of a batch: the location's symbol, then its markers.
[[nodiscard]] QCoro::Task<std::vector<MapLocationMarker>> locationMarkers(
    std::shared_ptr<const MapLocationModel> location,
    std::shared_ptr<BatchRendererResolutions> resolutions, qreal ratio);

// The selected look of a marker, made anew: its picture covering the enlarged box, else its icon
// as a pin of the enlarged height in its colour (blue without one), else the fallback glyph's
// pin. Image data that cannot be read draws nothing, with one warning.
std::shared_ptr<const LocationMarkerView> selectedLookOf(const MapLocationMarker& marker);

// What the marker layer shows: in the tapped phase the markers of the tapped ids first, in their
// order and in their selected look, then every other one; otherwise all in their normal look.
// Each box stands on its point with the middle of its bottom edge, upright on the screen, turned
// by the marker's own angle.
std::vector<mapview::Marker> markerLayerContentOf(
    const std::vector<std::vector<MapLocationMarker>>& markers, ILocationTapSelection::Phase phase,
    const QSet<std::int64_t>& tappedIds);

}  // namespace tarnwell::location_marker_steps
