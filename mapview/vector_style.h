#pragma once

#include <QHash>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "mapview/style_layer.h"

namespace tarnwell::mapview {

// A vector tile source of a style: its tile URL templates (with "{z}", "{x}", "{y}") and the
// zooms it has tiles for.
struct VectorTileSource {
    QString name;
    QStringList tiles;
    int minZoom = 0;
    int maxZoom = 22;
};

// One picture of a style's sprite sheet, in the sheet's pixels.
struct SpriteIcon {
    QRect rect;
    double pixelRatio = 1.0;
};

// A vector basemap as a style descriptor names it: the style's own document (its theme), the
// layers the map draws, in order, the vector tile sources by name and the sprite sheet with its
// index. Immutable once read; shared by every map that draws the style.
class VectorStyle {
public:
    using Json = nlohmann::ordered_json;
    static constexpr int kMaxLayers = 1000;

    Json document;
    std::vector<StyleLayer> layers;
    QMap<QString, VectorTileSource> sources;
    QHash<QString, SpriteIcon> icons;
    QImage sprite;

    // The icon's picture cut from the sheet; a null image when the style has none of that name.
    QImage icon(const QString& name) const;
};

}  // namespace tarnwell::mapview
