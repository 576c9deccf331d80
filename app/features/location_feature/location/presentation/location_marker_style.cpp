/*
 * Picks a point location's marker look through fallbacks: with no renderer, the location's own
 * icon and colour in the default box; otherwise the renderer's values, field by field, with either
 * a picture or the location's icon, not both.
 */
#include "features/location_feature/location/presentation/location_marker_style.h"

#include "features/location_feature/location/domain/models/map_location_model.h"
#include "features/location_feature/location/presentation/style_helper.h"

namespace tarnwell {

LocationMarkerStyle LocationMarkerStyle::of(const MapLocationModel& location,
                                            const RendererResolution& resolution) {
    LocationMarkerStyle style;
    const IExternalRendererLookup::Renderer& renderer = resolution.renderer;
    if (!renderer) {
        style.iconName = location.icon;
        style.color = StyleHelper::colorFromHex(location.colour);
        return style;
    }
    style.width = renderer->width ? double(*renderer->width) : kDefaultSide;
    style.height = renderer->height ? double(*renderer->height) : kDefaultSide;
    style.angle = renderer->angle.value_or(0.0);
    std::optional<QString> colourText = renderer->colour;
    // A symbol matched in any other way leaves the colour unset here, so colorFromHex receives
    // nullopt and the location's own colour is not used.
    if (!colourText && resolution.match == RendererMatch::bySymbol) {
        colourText = location.colour;
    }
    style.color = StyleHelper::colorFromHex(colourText);
    if (renderer->imageData) {
        style.imageData = renderer->imageData;
        style.imageName = renderer->imageName;
    } else {
        style.iconName = location.icon;
    }
    return style;
}

}  // namespace tarnwell
