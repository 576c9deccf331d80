/*
 * Cuts a named icon from the sprite sheet; a 40-pixel-wide cut with pixel ratio 2 draws 20 wide.
 */
#include "mapview/vector_style.h"

namespace tarnwell::mapview {

QImage VectorStyle::icon(const QString& name) const {
    const auto found = icons.find(name);
    if (found == icons.end() || sprite.isNull()) {
        return {};
    }
    QImage picture = sprite.copy(found->rect);
    picture.setDevicePixelRatio(found->pixelRatio);
    return picture;
}

}  // namespace tarnwell::mapview
