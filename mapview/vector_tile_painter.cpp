/*
 * Turns the source tiles of one display tile into an image and a list of labels, following a
 * style. The style's layers are walked in order, so later ones paint over earlier ones; each picks
 * its source layer, filters the features and reads its colours and widths for the display zoom and
 * the feature. Geometry is mapped from tile units to logical pixels before it is drawn, so widths
 * and dashes stay in pixels however far a source tile is enlarged. Symbols are not painted here:
 * they are collected with an anchor in world coordinates, so that they can be placed later over
 * all tiles.
 */
#include "mapview/vector_tile_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace tarnwell::mapview {
namespace {

using Type = StyleLayer::Type;
using Feature = VectorTileFeature;

constexpr double kTileSize = 256.0;

// From a source layer's tile units to the display tile's logical pixels.
QTransform placement(const TileId& source, const TileId& display, uint32_t extent) {
    // Display tile 16/35203 in x, drawn from source tile 14/8800 with extent 4096, gives an
    // enlargement of 4 and a scale of 0.25. The offset is (8800 x 4 - 35203) x 256 = -768, so unit
    // 3072 of the source lands on the left edge of the display tile. The extent must not be 0; the
    // decoder leaves such layers out.
    const double enlargement = std::exp2(display.z - source.z);
    const double scale = kTileSize * enlargement / extent;
    return QTransform::fromTranslate((source.x * enlargement - display.x) * kTileSize,
                                     (source.y * enlargement - display.y) * kTileSize)
        .scale(scale, scale);
}

QPainterPath pathOf(const Feature::Path& points, const QTransform& transform, bool closed) {
    QPainterPath path;
    for (size_t i = 0; i < points.size(); ++i) {
        const QPointF point = transform.map(points[i]);
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    if (closed) {
        path.closeSubpath();
    }
    return path;
}

QPainterPath areaOf(const Feature& feature, const QTransform& transform) {
    QPainterPath area;
    // With the odd-even rule a hole stays empty whichever way its ring winds: a point in it lies
    // inside two rings, the outer one and its own.
    area.setFillRule(Qt::OddEvenFill);
    for (const Feature::Polygon& polygon : feature.polygons) {
        for (const Feature::Path& ring : polygon) {
            area.addPath(pathOf(ring, transform, true));
        }
    }
    return area;
}

// Text other than the two names, also an empty one, gives the flat cap.
Qt::PenCapStyle capOf(const QString& cap) {
    if (cap == QLatin1String("round")) {
        return Qt::RoundCap;
    }
    return cap == QLatin1String("square") ? Qt::SquareCap : Qt::FlatCap;
}

// As with the caps, unknown or empty text falls back, here to the miter join.
Qt::PenJoinStyle joinOf(const QString& join) {
    if (join == QLatin1String("round")) {
        return Qt::RoundJoin;
    }
    return join == QLatin1String("bevel") ? Qt::BevelJoin : Qt::MiterJoin;
}

QColor withOpacity(QColor colour, double opacity) {
    // The opacity multiplies the colour's own alpha: 0.5 at opacity 0.5 gives 0.25. The clamp is
    // needed because a style may give an opacity outside 0 to 1, which setAlphaF does not accept.
    colour.setAlphaF(float(std::clamp(colour.alphaF() * opacity, 0.0, 1.0)));
    return colour;
}

void drawFill(QPainter& painter, const StyleLayer& layer, const StyleEvaluationContext& context,
              const QPainterPath& area) {
    const double opacity = layer.number(QStringLiteral("fill-opacity"), context, 1.0);
    const QColor fill = layer.color(QStringLiteral("fill-color"), context, Qt::black);
    painter.fillPath(area, withOpacity(fill, opacity));
    // The fallback is an invalid colour, which stands for no outline; a valid one is stroked one
    // pixel wide with the fill's opacity.
    const QColor outline = layer.color(QStringLiteral("fill-outline-color"), context, QColor());
    if (outline.isValid()) {
        painter.strokePath(area, QPen(withOpacity(outline, opacity), 1.0));
    }
}

void drawLine(QPainter& painter, const StyleLayer& layer, const StyleEvaluationContext& context,
              const Feature& feature, const QTransform& transform) {
    const double width = layer.number(QStringLiteral("line-width"), context, 1.0);
    // A QPen of width 0 would still draw a line one pixel wide, so a line without width has to be
    // left out here.
    if (width <= 0.0) {
        return;
    }
    const double opacity = layer.number(QStringLiteral("line-opacity"), context, 1.0);
    QPen pen(withOpacity(layer.color(QStringLiteral("line-color"), context, Qt::black), opacity),
             width);
    pen.setCapStyle(capOf(layer.text(QStringLiteral("line-cap"), context)));
    pen.setJoinStyle(joinOf(layer.text(QStringLiteral("line-join"), context)));
    const QList<double> dashes = layer.numbers(QStringLiteral("line-dasharray"), context);
    // Qt counts dashes in pen widths, so the numbers pass through unscaled: 2, 1 at width 3 draws
    // 6 pixels and skips 3. A list that is too short or has a negative entry leaves the line
    // solid.
    if (dashes.size() >= 2
        && std::all_of(dashes.begin(), dashes.end(), [](double d) { return d >= 0; })) {
        pen.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A line layer may also style polygons; their rings are then stroked as closed outlines.
    const bool rings = feature.type == Feature::Type::polygon;
    if (rings) {
        painter.drawPath(areaOf(feature, transform));
        return;
    }
    for (const Feature::Path& path : feature.paths) {
        painter.drawPath(pathOf(path, transform, false));
    }
}

// The segment clipped to the box (Liang-Barsky); none when it misses it.
std::optional<QLineF> clipped(const QLineF& segment, const QRectF& box) {
    // enter and leave are the fractions of the segment between which it lies in the box. From
    // (-100, 50) to (300, 50) in a box of 0 to 256, the left edge gives enter = 100 / 400 = 0.25
    // and the right edge leave = 356 / 400 = 0.89, so the piece runs from x = 0 to x = 256.
    double enter = 0.0;
    double leave = 1.0;
    const double dx = segment.dx();
    const double dy = segment.dy();
    const std::pair<double, double> edges[] = {{-dx, segment.x1() - box.left()},
                                               {dx, box.right() - segment.x1()},
                                               {-dy, segment.y1() - box.top()},
                                               {dy, box.bottom() - segment.y1()}};
    for (const auto& [p, q] : edges) {
        // The segment runs parallel to this edge: it is either wholly outside it, when q is
        // negative, or not limited by it. Testing this first also avoids dividing by zero.
        if (p == 0.0) {
            if (q < 0.0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = q / p;
        // A negative p means that the segment crosses this edge inwards and can only raise enter;
        // a positive one means outwards and can only lower leave.
        p < 0.0 ? enter = std::max(enter, t) : leave = std::min(leave, t);
    }
    if (enter > leave) {
        return std::nullopt;
    }
    return QLineF(segment.pointAt(enter), segment.pointAt(leave));
}

// The middle of the longest piece of the lines within the display tile, in the tile's pixels,
// and the direction there in degrees, so that a long road is labelled on every tile it crosses.
std::optional<std::pair<QPointF, double>> lineMiddle(const Feature& feature,
                                                     const QTransform& transform) {
    const QRectF tile(0, 0, kTileSize, kTileSize);
    std::optional<QLineF> longest;
    for (const Feature::Path& path : feature.paths) {
        for (size_t i = 1; i < path.size(); ++i) {
            const auto piece =
                clipped(QLineF(transform.map(path[i - 1]), transform.map(path[i])), tile);
            if (piece && (!longest || piece->length() > longest->length())) {
                longest = piece;
            }
        }
    }
    // A segment that only touches the tile gives a piece of no length, which has no direction to
    // label along.
    if (!longest || longest->length() <= 0.0) {
        return std::nullopt;
    }
    // QLineF measures angles counter-clockwise while QPainter rotates clockwise, hence the sign. A
    // line falling to the right at 45 degrees has angle() 315 and gives -315, the same turn as 45
    // clockwise.
    return std::pair{longest->pointAt(0.5), -longest->angle()};
}

// Gives the anchor in the source layer's tile units, which the caller still has to map. Of several
// points the first counts, and of several polygons the first one's outer ring, by the centre of
// its bounding box. Lines give none, so they are labelled only when the style places the symbol
// along the line.
std::optional<QPointF> pointAnchor(const Feature& feature) {
    if (feature.type == Feature::Type::point && !feature.paths.empty()
        && !feature.paths[0].empty()) {
        return feature.paths[0][0];
    }
    if (feature.type == Feature::Type::polygon && !feature.polygons.empty()) {
        return QPolygonF(
                   QList<QPointF>(feature.polygons[0][0].begin(), feature.polygons[0][0].end()))
            .boundingRect()
            .center();
    }
    return std::nullopt;
}

// Holds the state of rendering one display tile: construct it, call draw() once, then take(). It
// refers to the style without owning it, so the style must outlive it.
class TileRendering {
public:
    TileRendering(const VectorStyle& style, const TileId& display, qreal ratio)
        : style_(style), display_(display) {
        // The image has 256 x ratio pixels a side, 512 at ratio 2. Setting the ratio on it lets
        // all drawing use logical coordinates from 0 to 256.
        rendered_.image = QImage(QSize(int(kTileSize * ratio), int(kTileSize * ratio)),
                                 QImage::Format_ARGB32_Premultiplied);
        rendered_.image.setDevicePixelRatio(ratio);
        // A new QImage has undefined contents, so it must be cleared before anything is blended
        // onto it.
        rendered_.image.fill(Qt::transparent);
    }

    void draw(const QHash<QString, SourceTile>& sources) {
        QPainter painter(&rendered_.image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Source tiles can reach past the display tile, by far when enlarged; the clip keeps their
        // shapes within it.
        painter.setClipRect(QRectF(0, 0, kTileSize, kTileSize));
        for (size_t index = 0; index < style_.layers.size(); ++index) {
            const StyleLayer& layer = style_.layers[index];
            if (!layer.showsAt(display_.z)) {
                continue;
            }
            // A background needs no source, so it is handled before the source lookup and is drawn
            // even when there are no tiles at all. Its context has no feature.
            if (layer.type() == Type::background) {
                const StyleEvaluationContext context{double(display_.z), nullptr};
                const double opacity =
                    layer.number(QStringLiteral("background-opacity"), context, 1.0);
                painter.fillRect(
                    QRectF(0, 0, kTileSize, kTileSize),
                    withOpacity(layer.color(QStringLiteral("background-color"), context, Qt::black),
                                opacity));
                continue;
            }
            const auto source = sources.constFind(layer.source());
            // A source that does not apply at this zoom is absent from the map, and one that
            // failed has a null tile; either way its layers are skipped and the rest is drawn.
            if (source == sources.constEnd() || !source->tile) {
                continue;
            }
            const VectorTileLayerData* data = source->tile->layer(layer.sourceLayer());
            if (data != nullptr) {
                drawLayer(painter, layer, int(index), *data, source->id);
            }
        }
    }

    // Moves the result out, leaving nothing to draw on. The painter in draw() has ended by then,
    // as it must before its image is moved.
    RenderedVectorTile take() { return std::move(rendered_); }

private:
    void drawLayer(QPainter& painter, const StyleLayer& layer, int index,
                   const VectorTileLayerData& data, const TileId& source) {
        const QTransform transform = placement(source, display_, data.extent);
        for (const Feature& feature : data.features) {
            const StyleEvaluationContext context{double(display_.z), &feature};
            if (!layer.accepts(context)) {
                continue;
            }
            switch (layer.type()) {
                case Type::fill:
                    if (feature.type == Feature::Type::polygon) {
                        drawFill(painter, layer, context, areaOf(feature, transform));
                    }
                    break;
                case Type::line:
                    // Polygons pass as well as lines, since drawLine() strokes their rings.
                    if (feature.type != Feature::Type::point) {
                        drawLine(painter, layer, context, feature, transform);
                    }
                    break;
                case Type::symbol:
                    collectLabel(layer, index, context, feature, transform);
                    break;
                case Type::background:
                    break;
            }
        }
    }

    void collectLabel(const StyleLayer& layer, int index, const StyleEvaluationContext& context,
                      const Feature& feature, const QTransform& transform) {
        VectorLabel label;
        label.text = layer.label(context).trimmed();
        const QString iconName = layer.text(QStringLiteral("icon-image"), context);
        label.icon = iconName.isEmpty() ? QImage() : style_.icon(iconName);
        // An icon alone or a text alone is enough for a label; only a feature with neither is
        // dropped.
        if (label.text.isEmpty() && label.icon.isNull()) {
            return;
        }
        const bool alongLine =
            layer.text(QStringLiteral("symbol-placement"), context) == QLatin1String("line")
            && feature.type == Feature::Type::lineString;
        QPointF inTile;
        if (alongLine) {
            const auto middle = lineMiddle(feature, transform);
            if (!middle) {
                return;
            }
            inTile = middle->first;
            label.angle = middle->second;
            label.alongLine = true;
        } else if (const auto point = pointAnchor(feature)) {
            inTile = transform.map(*point);
        } else {
            return;
        }
        // An enlarged source tile feeds many display tiles, sixteen at two zooms above its own,
        // and each of them comes across the same feature. This test keeps the label from being
        // collected by all of them.
        if (!QRectF(0, 0, kTileSize, kTileSize).contains(inTile)) {
            return;  // the tile that holds the anchor places it
        }
        // The anchor is a fraction of the whole world, from 0 to 1, and so does not depend on the
        // tile's zoom. At zoom 2, tile x = 1 and pixel 128 give (1 + 0.5) / 4 = 0.375.
        const double worldTiles = std::exp2(display_.z);
        label.anchor = QPointF((display_.x + inTile.x() / kTileSize) / worldTiles,
                               (display_.y + inTile.y() / kTileSize) / worldTiles);
        label.font =
            VectorTilePainter::fontFor(layer.texts(QStringLiteral("text-font"), context),
                                       layer.number(QStringLiteral("text-size"), context, 16.0));
        label.color = layer.color(QStringLiteral("text-color"), context, Qt::black);
        label.haloColor = layer.color(QStringLiteral("text-halo-color"), context, Qt::transparent);
        label.haloWidth = layer.number(QStringLiteral("text-halo-width"), context, 0.0);
        label.iconSize = layer.number(QStringLiteral("icon-size"), context, 1.0);
        // The layer's position in the style, so labels of one layer share a priority and later
        // layers have higher numbers.
        label.priority = index;
        rendered_.labels.push_back(std::move(label));
    }

    const VectorStyle& style_;
    TileId display_;
    RenderedVectorTile rendered_;
};

}  // namespace

RenderedVectorTile VectorTilePainter::render(const VectorStyle& style, const TileId& display,
                                             const QHash<QString, SourceTile>& sources,
                                             qreal devicePixelRatio) {
    TileRendering rendering(style, display, devicePixelRatio);
    rendering.draw(sources);
    return rendering.take();
}

// The family is fixed; only the first name of the stack counts, and only for its weight and slant.
// A name containing "Bold Italic" gives weight 700 in italics, and an empty stack gives 400
// upright.
QFont VectorTilePainter::fontFor(const QStringList& fontStack, double pixelSize) {
    const QString name = fontStack.isEmpty() ? QString() : fontStack.first().toLower();
    // The first word found in the name wins, so compound words must stand before the words they
    // contain: with "bold" ahead of "extrabold", an extra bold font would get 700 instead of 800.
    static const std::pair<const char*, int> kWeights[] = {
        {"thin", 100},     {"extralight", 200}, {"extra light", 200}, {"ultralight", 200},
        {"light", 300},    {"medium", 500},     {"semibold", 600},    {"semi bold", 600},
        {"demibold", 600}, {"extrabold", 800},  {"extra bold", 800},  {"ultrabold", 800},
        {"bold", 700},     {"black", 900},      {"heavy", 900},
    };
    int weight = 400;
    for (const auto& [word, value] : kWeights) {
        if (name.contains(QLatin1String(word))) {
            weight = value;
            break;
        }
    }
    QFont font(QStringLiteral("Montserrat"));
    // QFont refuses a pixel size of 0 or less, so small sizes are raised to 1; others are rounded,
    // 11.5 to 12.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setWeight(QFont::Weight(weight));
    font.setItalic(name.contains(QLatin1String("italic")));
    return font;
}

}  // namespace tarnwell::mapview
