/*
 * Builds marker views for point locations, from an icon name and colour or from base64 picture
 * data. The two entry functions work out a key, look in the view model's shared map and, on a
 * miss, build a view and store it under that key. Pins fall back in steps, from the named icon to
 * the catalogue's dot and then to the plain pin, so a gap in the catalogue still yields a view.
 * Pictures without data also end at the plain pin.
 */
#include "features/location_feature/location/presentation/marker_widgets.h"

#include <QByteArray>

#include "core/error/format_exception.h"
#include "core/presentation/theme/app_theme.h"
#include "core/utils/service_locator.h"
#include "features/location_feature/location/presentation/all_location_icons.h"
#include "features/location_feature/location/presentation/marker_view_keys.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"

namespace tarnwell {

namespace {

// The null test comes first, so the later tests may dereference the name. "House" gives true,
// while "Location" gives false and shares the fallback pin's key.
bool namesItsOwnIcon(const std::optional<QString>& iconName) {
    return iconName && !iconName->isEmpty()
           && iconName->compare(QStringLiteral("location"), Qt::CaseInsensitive) != 0;
}

// Null means that even the fallback dot is absent from the catalogue; the plain pin then stands
// in.
std::shared_ptr<const LocationMarkerView> pinOf(const FontAwesomeIcon* icon, const QColor& color,
                                                double size) {
    if (icon == nullptr) {
        return plainLocationPin(color, size);
    }
    return LocationMarkerView::ofPin(icon->getIconWidget(color, size));
}

}  // namespace

std::shared_ptr<const LocationMarkerView> getMarkerWidget(const QColor& color,
                                                          const std::optional<QString>& iconName,
                                                          double size) {
    auto& views = *sl().get<LocationSelectionViewModel>()->markerViews;
    const bool named = namesItsOwnIcon(iconName);
    const QString key =
        named ? marker_view_keys::iconPin(*iconName, color) : marker_view_keys::locationPin(color);
    if (const auto cached = views.find(key); cached != views.end()) {
        return cached->second;
    }
    // A named icon that cannot be resolved leaves this null and takes the fallback dot, yet the
    // view is stored under the name's own key, so the next call for that name hits the cache.
    const FontAwesomeIcon* icon = named ? drawnLocationIcon(solidLocationIcon(*iconName)) : nullptr;
    auto view = pinOf(icon != nullptr ? icon : fallbackLocationIcon(), color, size);
    views.emplace(key, view);
    return view;
}

std::shared_ptr<const LocationMarkerView> getImageWidget(const std::optional<QString>& imageData,
                                                         const std::optional<QString>& imageName,
                                                         double size) {
    if (!imageData || imageData->isEmpty()) {
        return plainLocationPin(smallTheme().iconColor, size);
    }
    // Without a name there is no key to build, so the view model is not touched on this path.
    if (!imageName || imageName->isEmpty()) {
        return imageMarkerView(*imageData, size);
    }
    auto& views = *sl().get<LocationSelectionViewModel>()->markerViews;
    const QString key = marker_view_keys::image(*imageName, *imageData);
    if (const auto cached = views.find(key); cached != views.end()) {
        return cached->second;
    }
    auto view = imageMarkerView(*imageData, size);
    // Stored after the view is built, so an exception from the decoding leaves no entry and the
    // next call tries again.
    views.emplace(key, view);
    return view;
}

std::shared_ptr<const LocationMarkerView> imageMarkerView(const QString& imageData, double size) {
    // Measured before anything is decoded or copied.
    if (imageData.size() > mapview::MarkerLook::kLargestBase64ImageText) {
        return LocationMarkerView::ofRefusedImage(
            QStringLiteral("the image data is %1 characters, more than the decode limit of %2 MB")
                .arg(imageData.size())
                .arg(mapview::MarkerLook::kDecodeLimitMegabytes),
            size);
    }
    // A character outside Latin-1 becomes "?", which is no base64 either.
    auto decoded = QByteArray::fromBase64Encoding(imageData.toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    // The abort option makes a bad character fail the decoding; Qt's default would skip it and
    // return bytes of a damaged picture.
    if (!decoded) {
        throw FormatException(QStringLiteral("The image data is not base64 text."));
    }
    return LocationMarkerView::ofImage(std::move(*decoded), size);
}

std::shared_ptr<const LocationMarkerView> plainLocationPin(const QColor& color, double size) {
    static const QString kTitle = QStringLiteral("solidlocationpin");
    const FontAwesomeIcon* icon = locationIconByLowerCaseTitle(kTitle);
    // The last fallback has no other icon to turn to, so a view that carries the reason is
    // returned instead of null.
    if (icon == nullptr) {
        return LocationMarkerView::ofRefusedImage(
            QStringLiteral("the icon catalogue has no location pin"), size);
    }
    return LocationMarkerView::ofPlainPin(*icon, color, size);
}

const FontAwesomeIcon* fallbackLocationIcon() {
    static const QString kTitle = QStringLiteral("solidlocationdot");
    return locationIconByLowerCaseTitle(kTitle);
}

}  // namespace tarnwell
