#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "features/location_feature/location/domain/models/location_model.h"
#include "features/location_feature/location_type/domain/models/location_type_model.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// A location as the map draws and opens it: what placing, drawing and styling it needs, with
// its location type. Built by the location reads by extent and by ids, which give it geometry,
// lat and long, a location type id and the type's row. No value equality: holders keep it by
// pointer.
class MapLocationModel {
public:
    static inline const QString kDefaultColour = QStringLiteral("blue");
    static inline const QString kDefaultText = QStringLiteral("Location");
    static inline const QString kDefaultGeometryType = QStringLiteral("Point");

    std::int64_t id = 0;
    // GeoJSON text.
    std::optional<QString> geometry;
    std::optional<QString> visualCentreGeometry;
    // The location's, else its type's default, else "Location".
    QString icon;
    double lat = 0;
    double long_ = 0;
    // The location's, else its type's default, else "blue".
    QString colour;
    std::optional<double> latMin;
    std::optional<double> longMin;
    std::optional<double> latMax;
    std::optional<double> longMax;
    // The location type's renderer.
    std::optional<std::int64_t> externalRendererId;
    // The register location or enterprise job location link that the location stands for.
    std::optional<std::int64_t> sourceId;
    std::optional<std::int64_t> externalRendererSymbolId;
    std::optional<std::int64_t> locationTypeId;
    LocationTypeModel locationType;

    // One joined row of a location read. Missing type texts read "Location" (the default
    // colour "blue", the geometry type "Point"); a location without lat or long reads 0.
    static MapLocationModel fromJoinedRow(const DB_Location& location, const DB_LocationType& type);

    // The detailed record of a tapped location, with the location's attributes and the name of
    // this location type: for a source id and the entity type "RegisterRecordLocation" the
    // register record of the registered IRegisterRecordLocationLoader, for a source id and
    // "JobLocation" (both exact) the enterprise job of the IEnterpriseJobLocationLoader, each
    // loaded; else the active location of the id in the stored registration's ERP instance, or
    // null when there is none. The attributes are read first whichever kind follows. Errors
    // reach the caller: a register or enterprise job that the link does not name fails the
    // task. The map location must outlive the task.
    [[nodiscard]] QCoro::Task<std::shared_ptr<LocationModel>> loadAttributes() const;

    // What a register-record or enterprise-job location takes of this one.
    LocationModel::MapLocation linkedLocation() const;
};

}  // namespace tarnwell
