/*
 * Builds the immutable views that markers share, each pairing a size with a look the map can paint
 * into a marker's box. The pin and glyph views wrap a closure that places a square of their own
 * size in the box at paint time; the image views hold the picture's bytes or the reason for
 * refusing them. Where a factory has more fields to fill, it does so through a non-const pointer
 * before handing the view out as const.
 */
#include "features/location_feature/location/presentation/location_marker_view.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "features/location_feature/location/presentation/font_awesome_icon.h"
#include "features/location_feature/location/presentation/icon_font_faces.h"
#include "features/location_feature/location/presentation/marker_view.h"

namespace tarnwell {

namespace {

// A square of `size` in the middle of the box.
QRectF squareInMiddleOf(QSizeF box, double size) {
    // A size that is NaN, infinite or not positive becomes 0, an empty square at the box's centre.
    // A size of 30 in a 42 by 63 box puts the corner at (6, 16.5); a size above the box's gives
    // negative offsets, so the square sticks out evenly on both sides.
    const double side = std::isfinite(size) && size > 0 ? size : 0.0;
    return {QPointF((box.width() - side) / 2.0, (box.height() - side) / 2.0), QSizeF(side, side)};
}

}  // namespace

std::shared_ptr<const LocationMarkerView> LocationMarkerView::ofPin(
    std::shared_ptr<const MarkerView> pin) {
    const double size = pin->size();
    // The closure holds its own copy of the pointer, so the pin lives as long as the look does,
    // and the move into pin_ below leaves the closure's copy intact.
    auto look = mapview::MarkerLook::painted([pin](QPainter& painter, QSizeF box) {
        pin->paint(painter, squareInMiddleOf(box, pin->size()));
    });
    std::shared_ptr<LocationMarkerView> view(
        new LocationMarkerView(Kind::iconPin, size, std::move(look)));
    view->pin_ = std::move(pin);
    return view;
}

std::shared_ptr<const LocationMarkerView> LocationMarkerView::ofImage(QByteArray bytes,
                                                                      double size) {
    // The look is made from the bytes before they are moved into the view; the other way round it
    // would get an empty array.
    auto look = mapview::MarkerLook::image(bytes, mapview::MarkerLook::ImageFit::Cover);
    std::shared_ptr<LocationMarkerView> view(
        new LocationMarkerView(Kind::image, size, std::move(look)));
    view->imageBytes_ = std::move(bytes);
    return view;
}

std::shared_ptr<const LocationMarkerView> LocationMarkerView::ofRefusedImage(QString reason,
                                                                             double size) {
    return std::shared_ptr<const LocationMarkerView>(
        new LocationMarkerView(Kind::image, size, mapview::MarkerLook::refused(std::move(reason))));
}

std::shared_ptr<const LocationMarkerView> LocationMarkerView::ofPlainPin(
    const FontAwesomeIcon& icon, const QColor& color, double size) {
    const char32_t codePoint = icon.iconData().codePoint();
    const auto glyph = mapview::MarkerLook::glyph(
        IconFontFaces::shared().faceOfFamily(icon.iconData().fontFamily()),
        QString::fromUcs4(&codePoint, 1), color);
    auto look = mapview::MarkerLook::painted([glyph, size](QPainter& painter, QSizeF box) {
        const QRectF square = squareInMiddleOf(box, size);
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        // Sides are rounded up to whole numbers, 29.4 to 30, while the corner stays unrounded.
        // When render gives no picture, nothing is drawn.
        const QSize pixels(int(std::ceil(square.width())), int(std::ceil(square.height())));
        if (const auto picture = glyph->render(pixels, ratio)) {
            painter.drawPixmap(square.topLeft(), *picture);
        }
    });
    return std::shared_ptr<const LocationMarkerView>(
        new LocationMarkerView(Kind::plainPin, size, std::move(look)));
}

}  // namespace tarnwell
