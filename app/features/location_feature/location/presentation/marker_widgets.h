#pragma once

#include <QColor>
#include <QString>
#include <memory>
#include <optional>

#include "features/location_feature/location/presentation/location_marker_view.h"

namespace tarnwell {

class FontAwesomeIcon;

// The marker views of point locations. Both cache in the marker views of the registered
// LocationSelectionViewModel, which must be registered; a view stays there until the view
// model's reset, and the first size cached under a key is the one every later call gets.

// The pin of the icon name's solid entry in the colour, `size` logical pixels square, under
// "icon-<name>-<ARGB>". No name, an empty one or "location" in any case, and a name without a
// solid entry, give the pin of "solidLocationDot"; the first three under
// "icon-location-<ARGB>".
std::shared_ptr<const LocationMarkerView> getMarkerWidget(const QColor& color,
                                                          const std::optional<QString>& iconName,
                                                          double size);

// The picture of base64 image data, covering the marker's box. Without data, or with empty
// data, the plain location-pin glyph in the theme's icon colour, not cached. With an image name
// the view is cached under "image-<name>-<hash of the data>"; without one a new view is made at
// every call. Data longer than the map's decode limit is not decoded: its view draws nothing.
// Throws FormatException for data that is not base64, caching nothing.
std::shared_ptr<const LocationMarkerView> getImageWidget(const std::optional<QString>& imageData,
                                                         const std::optional<QString>& imageName,
                                                         double size);

// A new picture view of base64 image data, as getImageWidget makes it; never cached.
std::shared_ptr<const LocationMarkerView> imageMarkerView(const QString& imageData, double size);
// The plain location-pin glyph of the catalogue in the colour.
std::shared_ptr<const LocationMarkerView> plainLocationPin(const QColor& color, double size);
// The catalogue's "solidLocationDot", the glyph of a location without an icon of its own; null
// only for a catalogue without it.
const FontAwesomeIcon* fallbackLocationIcon();

}  // namespace tarnwell
