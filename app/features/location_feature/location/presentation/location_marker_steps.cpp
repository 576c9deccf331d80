/*
 * Makes the markers of a point location and arranges them for the canvas. locationMarkers() waits
 * for the location's symbol, then markersOf() derives one style and places a marker at each
 * position of the geometry. The markers carry their finished normal look together with the icon,
 * colour and image data from which selectedLookOf() makes the enlarged look later.
 * markerLayerContentOf() then chooses between the two looks by the tap phase and the tapped ids.
 */
#include "features/location_feature/location/presentation/location_marker_steps.h"

#include <exception>

#include "core/domain/models/map_geometry/map_point.h"
#include "core/error/exception.h"
#include "core/presentation/theme/app_theme.h"
#include "features/location_feature/location/domain/models/map_location_model.h"
#include "features/location_feature/location/presentation/all_location_icons.h"
#include "features/location_feature/location/presentation/location_geometry_text.h"
#include "features/location_feature/location/presentation/marker_view.h"
#include "features/location_feature/location/presentation/marker_widgets.h"
#include "features/location_feature/location/presentation/style_helper.h"

namespace tarnwell::location_marker_steps {

namespace {

// A missing name is looked up as an empty one. When the lookup yields no icon the result is empty,
// and selectedLookOf() turns to the fallback icon.
std::optional<FontAwesomeIcon> selectedIconOf(const std::optional<QString>& iconName) {
    const FontAwesomeIcon* icon =
        drawnLocationIcon(solidLocationIcon(iconName.value_or(QString())));
    if (icon == nullptr) {
        return std::nullopt;
    }
    return *icon;
}

std::shared_ptr<const LocationMarkerView> normalLookOf(const LocationMarkerStyle& style,
                                                       qreal ratio) {
    // Only pictures take the pixel ratio: a picture 40 wide is asked for at 80 on a display with
    // ratio 2, while a pin is asked for at its logical width.
    if (style.showsPicture()) {
        return getImageWidget(style.imageData, style.imageName, style.width * ratio);
    }
    return getMarkerWidget(style.color, style.iconName, style.width);
}

std::shared_ptr<const LocationMarkerView> selectedPictureOf(const QString& imageData, double size) {
    // Image data can be present but empty; a plain pin in the theme's icon colour then stands in
    // for the picture.
    if (imageData.isEmpty()) {
        return plainLocationPin(smallTheme().iconColor, size);
    }
    try {
        // A refused image is caught here because this runs while the whole layer's content is put
        // together: it costs one marker its picture, not the layer its update. Exceptions of other
        // types still pass through.
        return imageMarkerView(imageData, size);
    } catch (const Exception& error) {
        return LocationMarkerView::ofRefusedImage(error.message(), size);
    }
}

mapview::Marker mapMarkerOf(const MapLocationMarker& marker, double scale,
                            std::shared_ptr<const LocationMarkerView> look) {
    // Scaling changes the size but not the position. With the anchor at the bottom centre, a
    // marker of 20 by 30 at scale 2 grows to 40 by 60 upwards and to both sides while its foot
    // stays on the point.
    return {.position = marker.point,
            .size = QSizeF(marker.width * scale, marker.height * scale),
            .anchor = mapview::MarkerAnchor::BottomCenter,
            .upright = true,
            .rotation = marker.angle,
            .look = look ? look->look() : nullptr};
}

}  // namespace

std::vector<mapview::LatLng> markerPositionsOf(const MapLocationModel& location) {
    const auto geometry = MapGeometry::fromJson(locationGeometryObject(location));
    const auto* point = dynamic_cast<const MapPoint*>(geometry.get());
    // Geometry of another kind, or a point without a list of positions, gives one marker at the
    // location's own coordinates. Missing or unreadable geometry text has already thrown by then.
    if (point == nullptr || !point->points() || point->points()->empty()) {
        return {{location.lat, location.long_}};
    }
    std::vector<mapview::LatLng> positions;
    positions.reserve(point->points()->size());
    for (const MapPoint& entry : *point->points()) {
        positions.push_back({entry.latitude(), entry.longitude()});
    }
    return positions;
}

std::vector<MapLocationMarker> markersOf(const MapLocationModel& location,
                                         const RendererResolution& resolution, qreal ratio) {
    const LocationMarkerStyle style = LocationMarkerStyle::of(location, resolution);
    // The look and the icon are made once per location and shared by its markers, so a multipoint
    // with many positions builds only one picture or pin.
    const auto child = normalLookOf(style, ratio);
    const std::optional<FontAwesomeIcon> icon = selectedIconOf(style.iconName);
    std::vector<MapLocationMarker> markers;
    for (const mapview::LatLng& position : markerPositionsOf(location)) {
        markers.push_back({.id = location.id,
                           .height = style.height,
                           .width = style.width,
                           .angle = style.angle,
                           .child = child,
                           .point = position,
                           .icon = icon,
                           .color = style.color,
                           .imageData = style.imageData});
    }
    return markers;
}

QCoro::Task<std::vector<MapLocationMarker>> locationMarkers(
    std::shared_ptr<const MapLocationModel> location,
    std::shared_ptr<BatchRendererResolutions> resolutions, qreal ratio) {
    // The parameters are taken by value because the caller may be gone when this resumes: the
    // coroutine's own pointer keeps the location alive across the wait. The ratio is likewise the
    // one from the start of the batch.
    const RendererResolution resolution = co_await BatchRendererResolutions::resolve(
        std::move(resolutions), location->externalRendererId, location->externalRendererSymbolId);
    std::vector<MapLocationMarker> markers = markersOf(*location, resolution, ratio);
    co_return markers;
}

std::shared_ptr<const LocationMarkerView> selectedLookOf(const MapLocationMarker& marker) {
    const double width = marker.width * kSelectedScale;
    const double height = marker.height * kSelectedScale;
    // The first source that applies wins: the picture, the marker's own icon, the fallback icon,
    // and last a plain pin. A picture is sized by the scaled width, an icon by the scaled height.
    if (marker.imageData) {
        return selectedPictureOf(*marker.imageData, width);
    }
    const QColor color = marker.color.value_or(QColor::fromRgba(StyleHelper::kFallbackColor));
    if (marker.icon) {
        return LocationMarkerView::ofPin(marker.icon->getIconWidget(color, height));
    }
    if (const FontAwesomeIcon* fallback = fallbackLocationIcon()) {
        return LocationMarkerView::ofPin(fallback->getIconWidget(color, height));
    }
    return plainLocationPin(color, smallTheme().iconSize);
}

std::vector<mapview::Marker> markerLayerContentOf(
    const std::vector<std::vector<MapLocationMarker>>& markers, ILocationTapSelection::Phase phase,
    const QSet<std::int64_t>& tappedIds) {
    // Both conditions are needed: ids left over in another phase enlarge nothing, and a tapped
    // phase without ids leaves all markers normal.
    const bool tapped = phase == ILocationTapSelection::Phase::tapped && !tappedIds.isEmpty();
    std::vector<mapview::Marker> content;
    if (tapped) {
        // The tapped markers go in first and the loop below adds the others, so each marker
        // appears exactly once. With locations 1, 2 and 3 and 2 tapped, the order is 2, 1, 3. The
        // markers of a multipoint share their id and are enlarged together.
        for (const auto& ofLocation : markers) {
            for (const MapLocationMarker& marker : ofLocation) {
                if (tappedIds.contains(marker.id)) {
                    content.push_back(mapMarkerOf(marker, kSelectedScale, selectedLookOf(marker)));
                }
            }
        }
    }
    for (const auto& ofLocation : markers) {
        for (const MapLocationMarker& marker : ofLocation) {
            // This test must stay the exact opposite of the one above, or markers would appear
            // twice or vanish. When nothing is tapped it lets every marker through in its original
            // order.
            if (!tapped || !tappedIds.contains(marker.id)) {
                content.push_back(mapMarkerOf(marker, 1.0, marker.child));
            }
        }
    }
    return content;
}

}  // namespace tarnwell::location_marker_steps
