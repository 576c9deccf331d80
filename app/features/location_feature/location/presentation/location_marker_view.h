#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <memory>

#include "mapview/marker_look.h"

namespace tarnwell {

class FontAwesomeIcon;
class MarkerView;

// What the marker of a point location shows: a pin of the icon catalogue, a picture from the
// symbology's image data, or the plain location-pin glyph. Made for one size, which it keeps
// when a marker's box is larger or smaller: a pin or glyph stands at that size in the middle of
// the box. A picture covers the whole box, cut where it overflows. Immutable, so markers and the
// view model's cache share one view.
class LocationMarkerView {
public:
    enum class Kind { iconPin, image, plainPin };

    static std::shared_ptr<const LocationMarkerView> ofPin(std::shared_ptr<const MarkerView> pin);
    // The bytes are decoded when the map first paints them, under its decode limit: bytes that
    // are no image, or too large a one, draw nothing, with one warning.
    static std::shared_ptr<const LocationMarkerView> ofImage(QByteArray bytes, double size);
    // Image data refused before decoding: it draws nothing, with the reason as its one warning.
    static std::shared_ptr<const LocationMarkerView> ofRefusedImage(QString reason, double size);
    // The entry's glyph itself, without a pin frame, in the colour.
    static std::shared_ptr<const LocationMarkerView> ofPlainPin(const FontAwesomeIcon& icon,
                                                                const QColor& color, double size);

    Kind kind() const { return kind_; }
    double size() const { return size_; }
    // The catalogue's pin of an icon pin; null for the other kinds.
    const std::shared_ptr<const MarkerView>& pin() const { return pin_; }
    // The picture's bytes; empty for the other kinds and for refused data.
    const QByteArray& imageBytes() const { return imageBytes_; }
    // The look of the map's marker layer that shows this view in a marker's box.
    const std::shared_ptr<const mapview::MarkerLook>& look() const { return look_; }

private:
    LocationMarkerView(Kind kind, double size, std::shared_ptr<const mapview::MarkerLook> look)
        : kind_(kind), size_(size), look_(std::move(look)) {}

    Kind kind_;
    double size_;
    std::shared_ptr<const MarkerView> pin_;
    QByteArray imageBytes_;
    std::shared_ptr<const mapview::MarkerLook> look_;
};

}  // namespace tarnwell
