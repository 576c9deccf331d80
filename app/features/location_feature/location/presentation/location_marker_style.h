#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "features/location_feature/location/presentation/renderer_resolution.h"

namespace tarnwell {

class MapLocationModel;

// How a point location's markers look, from the symbol that styles it or from the location.
struct LocationMarkerStyle {
    static constexpr double kDefaultSide = 42.0;

    // Logical pixels; a symbol's sizes are taken as they are, 0 and negative ones too.
    double width = kDefaultSide;
    double height = kDefaultSide;
    // Clockwise, in radians.
    double angle = 0.0;
    QColor color;
    // The pin's icon, for the normal look and the selected one; none for a picture.
    std::optional<QString> iconName;
    // Set for a picture symbol, empty text included.
    std::optional<QString> imageData;
    std::optional<QString> imageName;

    // A symbol's width, height and angle (42, 42 and 0 where it gives none) and its colour: for
    // a symbol found by the location's own symbol id the symbol's colour or else the location's,
    // for one found by the renderer alone its colour only. A symbol with image data shows its
    // picture; any other the location's icon. Without a symbol, the location's icon and colour
    // at 42 × 42. Colours read by StyleHelper::colorFromHex.
    static LocationMarkerStyle of(const MapLocationModel& location,
                                  const RendererResolution& resolution);

    bool showsPicture() const { return imageData.has_value(); }
};

}  // namespace tarnwell
