/*
 * Converts registrations between database rows and the domain entity. The map centre is the part
 * that needs work: it is stored as JSON text, which centreText writes and centreOf reads, so the
 * two have to change together. Reading is strict, and a malformed centre throws out of toEntity
 * and fromModel instead of being dropped.
 */
#include "registration_mapper.h"

#include <stdexcept>

#include "core/domain/models/api_geometry.h"
#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

namespace {

// Accepts only JSON numbers written as decimals: 52.0 passes, 52 is an integer and throws. An
// index beyond the end of the array throws as well.
double coordinate(const Json& pair, size_t index) {
    const Json& value = pair.at(index);
    if (!value.is_number_float()) {
        throw JsonTypeError("A stored map centre holds a coordinate that is not a decimal");
    }
    return value.get<double>();
}

// The flag decides about a zoom level stored without a centre. For a row with zoom 12 and no
// centre, toEntity passes false and gets no zoom, while fromModel passes true and gets 12.
RegistrationLocation storedLocation(const DB_Registration& row, bool zoomWithoutCentre) {
    RegistrationLocation location;
    if (row.defaultCenter) {
        const auto [latitude, longitude] = RegistrationMapper::centreOf(*row.defaultCenter);
        location.latitude = latitude;
        location.longitude = longitude;
    }
    if (row.defaultCenter || zoomWithoutCentre) {
        location.zoom = row.defaultZoomLevel;
    }
    location.geometry = row.defaultBoundary;
    return location;
}

}  // namespace

// Latitude comes first, and the pair sits inside an outer array: 52.5 and 13.4 become the
// coordinates [[52.5,13.4]]. centreOf relies on both.
QString RegistrationMapper::centreText(double latitude, double longitude) {
    const ApiGeometry point{GeometryType::point, Json::array({Json::array({latitude, longitude})})};
    return QString::fromStdString(point.toJson().dump());
}

std::pair<double, double> RegistrationMapper::centreOf(const QString& text) {
    const ApiGeometry geometry = ApiGeometry::fromJson(json::parse(text));
    if (geometry.coordinates.empty() || !geometry.coordinates.at(0).is_array()) {
        throw JsonTypeError("A stored map centre is not a point");
    }
    const Json& pair = geometry.coordinates.at(0);
    return {coordinate(pair, 0), coordinate(pair, 1)};
}

// A row knows only the ids of its user and ERP instance, so the names, codes and tenant fields
// keep their defaults; fromModel fills them from the joined rows.
Registration RegistrationMapper::toEntity(const DB_Registration& row) const {
    return Registration{
        .id = row.id,
        .userId = row.userId,
        .erpInstanceId = row.erpInstanceId,
        .registrationCode = row.code,
        .isLatestSignIn = row.isLatestSignIn,
        .location = storedLocation(row, false),
        .supportCode = row.supportCode,
    };
}

// Leaves the entity's id at its default, unlike toEntity.
Registration RegistrationMapper::fromModel(const RegistrationModel& model) const {
    return Registration{
        .userId = model.user.id,
        .username = model.user.name,
        .erpInstanceId = model.erpInstance.id,
        .tenantId = model.tenant.id,
        .registrationCode = model.registration.code,
        .isLatestSignIn = model.registration.isLatestSignIn,
        .erpInstanceCode = model.erpInstance.code,
        .erpInstanceName = model.erpInstance.name,
        .tenantCode = model.tenant.code,
        .tenantName = model.tenant.name,
        .location = storedLocation(model.registration, true),
        .supportCode = model.registration.supportCode,
    };
}

RegistrationSchemaCompanion RegistrationMapper::toUpdateCompanion(
    const Registration& registration) const {
    // Checked before both ids are dereferenced in the insert below.
    if (!registration.userId || !registration.erpInstanceId) {
        throw std::invalid_argument("A registration is stored only with its user and ERP instance");
    }
    const RegistrationLocation& location = registration.location;
    // Set only when both coordinates are there; half a centre is left out like a missing one.
    Value<std::optional<QString>> centre;
    if (location.latitude && location.longitude) {
        centre = std::optional(centreText(*location.latitude, *location.longitude));
    }
    Value<std::optional<QString>> boundary;
    if (location.geometry) {
        boundary = location.geometry;
    }
    Value<std::optional<double>> zoom;
    if (location.zoom) {
        zoom = location.zoom;
    }
    // The boundary goes before the centre, and both have the same type, so the compiler would not
    // notice a swap. The entity's isLatestSignIn is not carried over; RegistrationDBManager has
    // its own updates for the mark.
    return RegistrationSchemaCompanion::insert(*registration.userId, *registration.erpInstanceId,
                                               registration.registrationCode, {},
                                               registration.supportCode, boundary, centre, zoom);
}

}  // namespace tarnwell
