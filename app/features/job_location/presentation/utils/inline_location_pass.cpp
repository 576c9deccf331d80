/*
 * Turns a job's current features into map shapes and into records that a tap can find. Each
 * feature not already loaded passes through one loop: its type and renderer settle a look, its
 * geometry is parsed, it gets an id and a record, and its shapes are built by geometry kind. The
 * helpers keep no state, so what carries over between features is the running counter for missing
 * ids, the growing result and the caller's tappable list. That list is only appended to, so it may
 * hold records from earlier draws. Whether a feature is selected depends on its id, so the look is
 * complete only once the id is known, and shapes must be built after that.
 */
#include "features/job_location/presentation/utils/inline_location_pass.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/domain/models/map_geometry/map_line.h"
#include "core/domain/models/map_geometry/map_point.h"
#include "core/domain/models/map_geometry/map_polygon.h"
#include "features/location_feature/location/domain/models/location_model.h"
#include "features/location_feature/location/presentation/all_location_icons.h"
#include "features/location_feature/location/presentation/location_marker_view.h"
#include "features/location_feature/location/presentation/marker_widgets.h"
#include "features/location_feature/location/presentation/style_helper.h"
#include "features/location_feature/location_external_renderer/domain/models/location_external_renderer_model.h"
#include "features/location_feature/location_type/domain/models/location_type_model.h"

namespace tarnwell {

namespace {

using Renderer = std::shared_ptr<const LocationExternalRendererModel>;
using LocationType = std::shared_ptr<const LocationTypeModel>;

constexpr int kInlineDefaultFillAlpha = 127;

using InlineLook = InlineLocationPass::Look;

// None without a matched type. The callers hand that on to colorFromHex, so an untyped location
// still goes through the same colour lookup.
std::optional<QString> typeColourOf(const InlineLook& look) {
    return look.type ? std::optional(look.type->defaultColour) : std::nullopt;
}

// The renderer's colour text when it has one, else the type's.
QColor rendererOrTypeColour(const InlineLook& look,
                            std::optional<QString> LocationExternalRendererModel::*field) {
    // The member pointer lets one fallback serve both the fill colour and the outline colour. The
    // type has a single default colour, so without renderer colours the outline and the fill come
    // out the same.
    if (look.renderer && (*look.renderer).*field) {
        return StyleHelper::colorFromHex((*look.renderer).*field);
    }
    return StyleHelper::colorFromHex(typeColourOf(look));
}

}  // namespace

// Works in steps that each leave a usable look behind: the fallback pin at 42 by 42 first, then
// the type and its icon, then the renderer's size and angle. The selected flag stays false here,
// because it depends on an id that the caller assigns later.
InlineLocationPass::Look InlineLocationPass::lookOf(const CurrentLocationProperties* properties,
                                                    const std::vector<LocationType>& types,
                                                    const std::vector<Renderer>& renderers) {
    InlineLook look;
    look.pinIcon = fallbackLocationIcon();
    if (properties == nullptr || !properties->locationTypeID) {
        return look;
    }
    // Activity is checked here again, so an inactive type in the list counts as no type at all and
    // the location keeps the fallback pin. The first match wins.
    const auto type = std::ranges::find_if(types, [properties](const LocationType& candidate) {
        return candidate && candidate->isActive && candidate->id == *properties->locationTypeID;
    });
    if (type == types.end()) {
        return look;
    }
    look.type = *type;
    // The icon name is kept as the type spells it, even when no icon is found for it, because the
    // record and the renderer's marker use the name while the plain pin uses pinIcon.
    look.iconName = look.type->defaultIcon;
    // The catalogue title as it stands, in any case: no style prefix is added here.
    if (const FontAwesomeIcon* icon =
            drawnLocationIcon(locationIconByLowerCaseTitle(look.iconName->toLower()))) {
        look.pinIcon = icon;
    }
    // A renderer id that matches nothing leaves the renderer null, and the location is then drawn
    // in the type's symbology.
    if (look.type->externalRendererId) {
        const auto renderer = std::ranges::find_if(renderers, [&look](const Renderer& candidate) {
            return candidate && candidate->externalRendererId == *look.type->externalRendererId;
        });
        if (renderer != renderers.end()) {
            look.renderer = *renderer;
            // Width and height fall back separately: a renderer with a width of 60 and no height
            // gives 60 by 42.
            look.width =
                double(look.renderer->width.value_or(qint64(InlineLocationPass::kDefaultSide)));
            look.height =
                double(look.renderer->height.value_or(qint64(InlineLocationPass::kDefaultSide)));
            look.rotation = look.renderer->angle.value_or(0);
        }
    }
    return look;
}

namespace {

// Builds the attribute pairs a record needs from the name and value a feature carries. Ids that
// the feature data does not supply are set to -1, and all pairs of one record share the same
// attribute id, so that id cannot tell them apart.
std::vector<LocationAttributWithLocationTypeAttribute> attributesOf(
    const CurrentLocationProperties* properties, std::int64_t counter, std::int64_t recordId) {
    std::vector<LocationAttributWithLocationTypeAttribute> pairs;
    if (properties == nullptr || !properties->attributes) {
        return pairs;
    }
    // Display order counts from 0 in the feature's own order, which keeps the attributes in that
    // sequence.
    std::int64_t position = 0;
    for (const LocationAttribute& attribute : *properties->attributes) {
        LocationAttributWithLocationTypeAttribute pair;
        pair.locationAttribute.id = counter;
        pair.locationAttribute.locationId = recordId;
        pair.locationAttribute.isActive = true;
        pair.locationAttribute.valueTypeDefinitionId = -1;
        pair.locationAttribute.value = attribute.value;
        pair.locationTypeAttribute.id = -1;
        pair.locationTypeAttribute.isActive = true;
        pair.locationTypeAttribute.locationTypeId = -1;
        pair.locationTypeAttribute.valueTypeDefinitionId = -1;
        pair.locationTypeAttribute.name = attribute.valueTypeDefinitionName;
        pair.locationTypeAttribute.type = QStringLiteral("String");
        pair.locationTypeAttribute.displayOrder = position++;
        pairs.push_back(std::move(pair));
    }
    return pairs;
}

// Makes a feature look like a location record, so that it can sit in the tappable list. The id may
// be negative for a feature without one, and a missing type id becomes -1.
std::shared_ptr<LocationModel> recordOf(std::int64_t id, const ApiGeometry& geometry,
                                        const GeometryExtent& extent, const InlineLook& look,
                                        const CurrentLocationProperties* properties,
                                        std::int64_t counter) {
    auto record = std::make_shared<LocationModel>();
    record->id = id;
    record->isActive = true;
    // The geometry is stored as JSON text, while the box beside it comes from the parsed
    // geometry's extent.
    record->geometry = QString::fromStdString(geometry.toJson().dump());
    record->icon = look.iconName;
    record->locationTypeId =
        properties != nullptr && properties->locationTypeID ? *properties->locationTypeID : -1;
    record->latMin = extent.minLat;
    record->longMin = extent.minLong;
    record->latMax = extent.maxLat;
    record->longMax = extent.maxLong;
    record->locationTypeName = look.type ? look.type->name : InlineLocationPass::kNoTypeName;
    record->attributes = attributesOf(properties, counter, id);
    return record;
}

// Compares inline records only: an entry of another kind with the same id does not count as a
// duplicate.
bool holdsInlineRecord(const TappableLocations& tappable, std::int64_t id) {
    return std::ranges::any_of(tappable, [id](const TappableLocation& location) {
        const auto* inline_ = std::get_if<std::shared_ptr<const LocationModel>>(&location);
        return inline_ != nullptr && *inline_ != nullptr && (*inline_)->id == id;
    });
}

std::vector<mapview::LatLng> pointsOf(const MapPoint& point) {
    std::vector<mapview::LatLng> points;
    // Without a member list the point stands for itself. With one, only the members count, so an
    // empty list gives no positions and hence no markers.
    if (!point.points()) {
        points.push_back({point.latitude(), point.longitude()});
        return points;
    }
    for (const MapPoint& member : *point.points()) {
        points.push_back({member.latitude(), member.longitude()});
    }
    return points;
}

std::vector<mapview::LatLng> ringOf(const MapPolygonRing::Ring& ring) {
    std::vector<mapview::LatLng> points;
    points.reserve(ring.size());
    for (const MapPosition& position : ring) {
        points.push_back({position.latitude, position.longitude});
    }
    return points;
}

// Needs a renderer. Width and height go in as logical sides and are changed in place only for a
// picture; a marker drawn from the icon name keeps them. Its colour is the renderer's alone, with
// no fallback to the type.
std::shared_ptr<const mapview::MarkerLook> rendererMarkerLook(const InlineLook& look, double& width,
                                                              double& height, double ratio) {
    const QColor colour = StyleHelper::colorFromHex(look.renderer->colour);
    if (!look.renderer->imageData) {
        return getMarkerWidget(colour, look.iconName, width)->look();
    }
    // A side of 42 at a pixel ratio of 2 becomes 84, unless the largest marker side is smaller.
    // Each side is capped by itself, so a capped picture can change its proportions. This must
    // come before the picture is built, which takes the new width.
    width = std::min(width * ratio, mapview::Marker::kLargestSide);
    height = std::min(height * ratio, mapview::Marker::kLargestSide);
    return getImageWidget(look.renderer->imageData, look.renderer->imageName, width)->look();
}

// Gives one marker per position of the point. A selected location is 1.5 times as large, so the
// default side of 42 becomes 63.
std::vector<mapview::Marker> markersOf(const MapPoint& point, const InlineLook& look,
                                       double ratio) {
    std::vector<mapview::Marker> markers;
    const double scale = look.selected ? InlineLocationPass::kSelectedScale : 1.0;
    std::shared_ptr<const mapview::MarkerLook> sharedPin;
    // Without a renderer all positions look alike, so the pin is built once and shared between the
    // markers.
    if (!look.renderer && look.pinIcon != nullptr) {
        const QColor colour = StyleHelper::colorFromHex(typeColourOf(look));
        sharedPin =
            LocationMarkerView::ofPin(look.pinIcon->getIconWidget(colour, look.width * scale))
                ->look();
    }
    for (const mapview::LatLng& position : pointsOf(point)) {
        // Set afresh for each position, because rendererMarkerLook multiplies them in place. Kept
        // outside the loop, the second point of a multipoint would be scaled twice.
        double width = look.width * scale;
        double height = look.height * scale;
        std::shared_ptr<const mapview::MarkerLook> markerLook = sharedPin;
        if (look.renderer) {
            try {
                markerLook = rendererMarkerLook(look, width, height, ratio);
            } catch (const std::exception& error) {
                // Image data that cannot be read draws no marker.
                qWarning().noquote()
                    << "An inline location's picture cannot be read:" << error.what();
                // Skips this position only; the location's record is already tappable and stays
                // so.
                continue;
            }
        }
        // Reached with a null look when there is neither a renderer nor a pin icon.
        if (markerLook == nullptr) {
            continue;
        }
        mapview::Marker marker;
        marker.position = position;
        marker.size = QSizeF(width, height);
        // The bottom centre sits on the position, so a larger selected marker grows upwards and
        // its tip stays in place.
        marker.anchor = mapview::MarkerAnchor::BottomCenter;
        marker.upright = true;
        marker.rotation = look.rotation;
        marker.look = std::move(markerLook);
        markers.push_back(std::move(marker));
    }
    return markers;
}

// The outline that lines and polygons share. On a line it is the casing around the core.
struct InlineStroke {
    double borderWidth = 1;
    QColor borderColour;
    mapview::StrokePattern pattern = mapview::StrokePattern::Solid;
};

// An outline style other than "dotted", in any case, is drawn solid.
InlineStroke strokeOf(const InlineLook& look) {
    InlineStroke stroke;
    if (look.renderer) {
        stroke.borderWidth = double(look.renderer->outlineWidth.value_or(1));
        if (look.renderer->outlineStyle
            && look.renderer->outlineStyle->toLower() == QStringLiteral("dotted")) {
            stroke.pattern = mapview::StrokePattern::Dotted;
        }
    }
    // Doubling comes after the renderer's width is read, so it applies to that width: 3 becomes 6,
    // and the default 1 becomes 2. A width of 0 stays 0 even when selected.
    if (look.selected) {
        stroke.borderWidth *= 2;
    }
    stroke.borderColour = rendererOrTypeColour(look, &LocationExternalRendererModel::outlineColour);
    return stroke;
}

// Each member line becomes one polyline with its segments joined in order. The core is always 1
// wide, so selection shows only in the doubled border.
std::vector<mapview::Polyline> linesOf(const MapLine& line, const InlineLook& look) {
    const InlineStroke stroke = strokeOf(look);
    mapview::StrokeStyle style;
    style.width = 1;
    style.color = rendererOrTypeColour(look, &LocationExternalRendererModel::colour);
    style.borderWidth = stroke.borderWidth;
    style.borderColor = stroke.borderColour;
    style.pattern = stroke.pattern;
    std::vector<mapview::Polyline> lines;
    for (const std::vector<MapLineSegment>& segments : line.lines()) {
        mapview::Polyline polyline{.points = {}, .style = style};
        for (const MapLineSegment& segment : segments) {
            for (const MapPoint& point : segment.points()) {
                // Points are appended without comparing neighbours, so a point that ends one
                // segment and starts the next appears twice in a row.
                polyline.points.push_back({point.latitude(), point.longitude()});
            }
        }
        lines.push_back(std::move(polyline));
    }
    return lines;
}

// The fill's alpha: the renderer's opacity of 255 while it is at most 1 (none below 0), else
// half.
int fillAlphaOf(const InlineLook& look) {
    // The negated comparison also sends a NaN to the default. An opacity of 0.5 gives 127.5, cut
    // to 127; 1 gives 255; -0.2 gives -51, raised to 0; 40 is above 1 and gives the default 127.
    if (!look.renderer || !look.renderer->opacity || !(*look.renderer->opacity <= 1)) {
        return kInlineDefaultFillAlpha;
    }
    return std::max(0, int(std::trunc(*look.renderer->opacity * 255)));
}

// Every ring group becomes its own polygon, all with the same fill and outline.
std::vector<mapview::Polygon> polygonsOf(const MapPolygon& polygon, const InlineLook& look) {
    const InlineStroke stroke = strokeOf(look);
    std::optional<QColor> fill;
    const bool solid = look.renderer && look.renderer->style
                       && look.renderer->style->toLower() == QStringLiteral("solid");
    // Without the solid style a polygon is outline only, until selection gives it a fill as well.
    // The alpha set here replaces any that the colour text brought along.
    if (solid || look.selected) {
        QColor colour = rendererOrTypeColour(look, &LocationExternalRendererModel::colour);
        colour.setAlpha(fillAlphaOf(look));
        fill = colour;
    }
    std::vector<mapview::Polygon> polygons;
    for (const MapPolygonRing& ring : polygon.polygons()) {
        mapview::Polygon shape;
        shape.outer = ringOf(ring.outer());
        for (const MapPolygonRing::Ring& hole : ring.holes()) {
            shape.holes.push_back(ringOf(hole));
        }
        shape.fill = fill;
        shape.borderWidth = stroke.borderWidth;
        shape.borderColor = stroke.borderColour;
        shape.borderPattern = stroke.pattern;
        polygons.push_back(std::move(shape));
    }
    return polygons;
}

// The first point starts a box of no size. Starting from a default box instead would pull its own
// corners into the result.
void extendBounds(std::optional<mapview::LatLngBounds>& bounds, const mapview::LatLng& point) {
    if (bounds) {
        bounds->extend(point);
    } else {
        bounds = mapview::LatLngBounds(point, point);
    }
}

// Polygons' outer rings, then lines, then markers.
void extendBoundsWith(std::optional<mapview::LatLngBounds>& bounds,
                      const std::vector<mapview::Polygon>& polygons,
                      const std::vector<mapview::Polyline>& lines,
                      const std::vector<mapview::Marker>& markers) {
    // Holes are left out, since they lie within the outer ring and cannot widen the box.
    for (const mapview::Polygon& polygon : polygons) {
        for (const mapview::LatLng& point : polygon.outer) {
            extendBounds(bounds, point);
        }
    }
    for (const mapview::Polyline& line : lines) {
        for (const mapview::LatLng& point : line.points) {
            extendBounds(bounds, point);
        }
    }
    // Only the position counts, not the marker's drawn size, so a pin at the edge can reach beyond
    // the box.
    for (const mapview::Marker& marker : markers) {
        extendBounds(bounds, marker.position);
    }
}

}  // namespace

// The 0 keeps the list as long as the features, so an index fits both. It is not the id such a
// feature is drawn under: draw gives those negative ids.
std::vector<std::int64_t> InlineLocationPass::featureIds(const JobLocationsModel& jobLocations) {
    std::vector<std::int64_t> ids;
    if (!jobLocations.currentLocations) {
        return ids;
    }
    for (const auto& feature : jobLocations.currentLocations->features) {
        ids.push_back(feature.properties ? feature.properties->locationID.value_or(0) : 0);
    }
    return ids;
}

// The pointers in the inputs are used without a null check, so the caller must set them all.
InlineLocationDrawing InlineLocationPass::draw(const Inputs& inputs, TappableLocations& tappable) {
    InlineLocationDrawing drawing;
    if (!inputs.jobLocations->currentLocations) {
        return drawing;
    }
    // Ids for features without one run -1, -2 and so on, apart from positive location ids. They
    // start over at each draw, so a selected negative id finds its feature again only while the
    // same id-less features come in the same order.
    std::int64_t counter = -1;
    for (const auto& feature : inputs.jobLocations->currentLocations->features) {
        const CurrentLocationProperties* properties =
            feature.properties ? &*feature.properties : nullptr;
        const std::optional<qint64> locationId =
            properties != nullptr ? properties->locationID : std::nullopt;
        // Only a feature with an id can be skipped as loaded. The loaded ids therefore never shift
        // the negative numbering.
        if (locationId
            && std::ranges::find(*inputs.loadedIds, *locationId) != inputs.loadedIds->end()) {
            continue;
        }
        InlineLook look = lookOf(properties, *inputs.locationTypes, *inputs.renderers);
        std::shared_ptr<const MapGeometry> geometry;
        try {
            geometry = MapGeometry::fromGeometry(feature.geometry);
        } catch (const std::exception&) {
            // Leaving before an id is taken means an unreadable feature uses up no negative number
            // and gets no record.
            ++drawing.unreadableGeometries;
            continue;
        }
        const std::int64_t id = locationId ? *locationId : counter--;
        std::shared_ptr<const LocationModel> record =
            recordOf(id, feature.geometry, geometry->extent(), look, properties, counter);
        // An empty selection equals no id. This has to precede the shape builders, which read the
        // flag for size, border and fill.
        look.selected = inputs.selectedId == id;
        // An earlier record with this id is kept as it is, not refreshed. The shapes are still
        // drawn, so two features with one id give two drawings and one tappable record.
        if (!holdsInlineRecord(tappable, id)) {
            tappable.emplace_back(record);
        }
        std::vector<mapview::Marker> markers;
        std::vector<mapview::Polyline> lines;
        std::vector<mapview::Polygon> polygons;
        // A geometry of another kind draws nothing but has its record in the list already.
        if (const auto* point = dynamic_cast<const MapPoint*>(geometry.get())) {
            markers = markersOf(*point, look, inputs.devicePixelRatio);
        } else if (const auto* line = dynamic_cast<const MapLine*>(geometry.get())) {
            lines = linesOf(*line, look);
        } else if (const auto* polygon = dynamic_cast<const MapPolygon*>(geometry.get())) {
            polygons = polygonsOf(*polygon, look);
        }
        // Must run before the lists are moved into the layers below, which would leave them
        // without their points.
        extendBoundsWith(drawing.bounds, polygons, lines, markers);
        // Empty lists are not added, so a position in a layer list does not tell which feature it
        // came from.
        if (!markers.empty()) {
            drawing.markerLayers.push_back(std::move(markers));
        }
        if (!lines.empty()) {
            drawing.lineLayers.push_back(std::move(lines));
        }
        if (!polygons.empty()) {
            drawing.polygonLayers.push_back(std::move(polygons));
        }
    }
    return drawing;
}

}  // namespace tarnwell
