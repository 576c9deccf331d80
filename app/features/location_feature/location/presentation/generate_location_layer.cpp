/*
 * Chooses and builds the map layer that shows the locations of one location type. The type is
 * looked up by id, the locations are narrowed to that type, and the type's declared geometry text
 * then decides between markers, lines, polygons or a group of all three. Only the group looks into
 * the geometry of single locations, to share them out among its children. Each path returns a
 * layer, so the caller never gets null.
 */
#include "features/location_feature/location/presentation/generate_location_layer.h"

#include <QSet>
#include <algorithm>

#include "features/location_feature/location/domain/models/map_location_model.h"
#include "features/location_feature/location/presentation/location_line_layer.h"
#include "features/location_feature/location/presentation/location_marker_layer.h"
#include "features/location_feature/location/presentation/location_polygon_layer.h"

namespace tarnwell {

namespace {

// These texts must match the declared geometry type character for character, case included. The
// three sets have no text in common, so the order in which generateLocationLayer tests them does
// not affect the result.
const QSet<QString>& pointTypes() {
    static const QSet<QString> types{QStringLiteral("Point (Single)"),
                                     QStringLiteral("Multi Point (Single or Multi)")};
    return types;
}
const QSet<QString>& lineTypes() {
    static const QSet<QString> types{QStringLiteral("Line (Single)"),
                                     QStringLiteral("Multi Line (Single or Multi)")};
    return types;
}
const QSet<QString>& polygonTypes() {
    static const QSet<QString> types{QStringLiteral("Polygon (Single)"),
                                     QStringLiteral("Multi Polygon (Single or Multi)")};
    return types;
}

// Also drops null entries, which locationsNaming relies on. A location without a type id equals no
// id and is left out.
MapLocations locationsOfType(const MapLocations& locations, std::int64_t typeId) {
    MapLocations ofType;
    std::copy_if(
        locations.begin(), locations.end(), std::back_inserter(ofType),
        [typeId](const auto& location) { return location && location->locationTypeId == typeId; });
    return ofType;
}

// Expects no null pointers, since it reads each location without a test; locationsOfType has
// removed them. The search is for a substring of the whole geometry text: "MultiLineString"
// contains "line" and "MultiPoint" contains "point", so the multi forms need no names of their
// own. A location without geometry matches no kind.
MapLocations locationsNaming(const MapLocations& locations, QStringView kind) {
    MapLocations naming;
    std::copy_if(locations.begin(), locations.end(), std::back_inserter(naming),
                 [kind](const auto& location) {
                     return location->geometry
                            && location->geometry->contains(kind, Qt::CaseInsensitive);
                 });
    return naming;
}

// The same locations are searched once per kind, so a geometry collection holding a point and a
// polygon is given to both the marker and the polygon layer. A child whose kind is not named gets
// an empty list but is still added. The order of the add calls sets the stacking, with polygons on
// top.
std::unique_ptr<mapview::MapLayer> allKindsLayer(
    const std::shared_ptr<const LocationTypeModel>& type, const MapLocations& locations,
    bool ignoreLayerSelection, std::int64_t layerId, const LocationLayerContext& context) {
    auto group = std::make_unique<mapview::LayerGroup>();
    group->add(std::make_unique<LocationMarkerLayer>(
        ignoreLayerSelection, layerId, locationsNaming(locations, u"point"), context));
    group->add(std::make_unique<LocationLineLayer>(ignoreLayerSelection, layerId, type,
                                                   locationsNaming(locations, u"line"), context));
    group->add(std::make_unique<LocationPolygonLayer>(
        ignoreLayerSelection, layerId, type, locationsNaming(locations, u"polygon"), context));
    return group;
}

}  // namespace

std::unique_ptr<mapview::MapLayer> generateLocationLayer(
    const std::vector<std::shared_ptr<const LocationTypeModel>>& locationTypes,
    const MapLocations& locations, bool ignoreLayerSelection, std::int64_t layerId,
    std::optional<std::int64_t> locationTypeId, const LocationLayerContext& context) {
    // An absent id yields end() just as a failed search does, so the single test below covers both
    // cases. Null candidates are skipped, and with duplicate ids the first type wins.
    const auto type = locationTypeId ? std::find_if(locationTypes.begin(), locationTypes.end(),
                                                    [id = *locationTypeId](const auto& candidate) {
                                                        return candidate && candidate->id == id;
                                                    })
                                     : locationTypes.end();
    if (type == locationTypes.end()) {
        return std::make_unique<LocationMarkerLayer>(ignoreLayerSelection, layerId, MapLocations{},
                                                     context);
    }
    // Past the test above, the iterator points at a non-null type, so it can be read freely from
    // here on.
    const MapLocations ofType = locationsOfType(locations, (*type)->id);
    const QString& geometryType = (*type)->geometryType;
    if (pointTypes().contains(geometryType)) {
        return std::make_unique<LocationMarkerLayer>(ignoreLayerSelection, layerId, ofType,
                                                     context);
    }
    if (lineTypes().contains(geometryType)) {
        return std::make_unique<LocationLineLayer>(ignoreLayerSelection, layerId, *type, ofType,
                                                   context);
    }
    if (polygonTypes().contains(geometryType)) {
        return std::make_unique<LocationPolygonLayer>(ignoreLayerSelection, layerId, *type, ofType,
                                                      context);
    }
    if (geometryType == QStringLiteral("All (Supports any type)")) {
        return allKindsLayer(*type, ofType, ignoreLayerSelection, layerId, context);
    }
    return std::make_unique<mapview::LayerGroup>();
}

}  // namespace tarnwell
