#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/utils/json.h"
#include "core/utils/write_once.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"
#include "features/location_feature/location_attribute/domain/models/location_attribut_with_location_type_attribute.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

class ContactWithTypeModel;
class JobResourceBookingModel;

// One location: the record of the location dataset, and of every location details panel with its
// type name and attributes. Register-record and enterprise-job locations extend it. Records have
// no value equality: holders keep them by pointer.
struct LocationModel : BusinessDataModel {
    static inline const QString kUnknownLocationType = QStringLiteral("Unknown location type");
    // The type name loadAttributes gives when the type is not among the active ones.
    static inline const QString kNoActiveType = QStringLiteral("Location Details");

    // What a register-record or enterprise-job location takes of the map location that was
    // opened; the source id names the link through which its record is found.
    struct MapLocation {
        std::int64_t id = 0;
        std::optional<QString> colour;
        std::optional<QString> icon;
        std::optional<QString> geometry;
        std::optional<QString> visualCentreGeometry;
        std::optional<double> lat;
        std::optional<double> long_;
        std::optional<double> latMin;
        std::optional<double> latMax;
        std::optional<double> longMin;
        std::optional<double> longMax;
        std::optional<std::int64_t> locationTypeId;
        std::optional<std::int64_t> externalRendererSymbolId;
        std::int64_t sourceId = 0;
    };

    LocationModel() = default;
    virtual ~LocationModel() = default;

    bool isActive = false;
    std::optional<double> distance;
    std::optional<QString> geometry;
    std::optional<QString> visualCentreGeometry;
    std::optional<QString> icon;
    std::optional<QString> label;
    std::optional<double> lat;
    std::optional<double> long_;
    // -1 when a stored location has none.
    std::int64_t locationTypeId = -1;
    std::optional<QString> notes;
    std::optional<std::int64_t> recordClassificationId;
    std::optional<QString> colour;
    std::optional<double> latMin;
    std::optional<double> longMin;
    std::optional<double> latMax;
    std::optional<double> longMax;
    std::optional<double> area;
    std::optional<std::int64_t> sourceId;
    std::optional<std::int64_t> externalRendererSymbolId;
    // Display texts when read from the database, the server's texts when read from JSON.
    std::optional<QString> openDate;
    std::optional<QString> closeDate;
    std::optional<QString> modifiedOn;
    // Set once, by the register-record and enterprise-job loads only.
    WriteOnce<std::vector<ContactWithTypeModel>> contacts;
    WriteOnce<std::vector<JobResourceBookingModel>> resourceBookings;
    QString locationTypeName = kUnknownLocationType;
    // Replaced as a whole, never changed in place.
    std::vector<LocationAttributWithLocationTypeAttribute> attributes;

    // The server's record: "id", "isActive" and "locationTypeId" required, every other key
    // optional; a value of another JSON kind throws JsonTypeError naming the key. The dates stay
    // texts.
    static LocationModel fromJson(const Json& json);
    // A live row, its dates as local display texts ("" when empty), a missing type as -1 and a
    // missing renderer symbol as 0.
    static LocationModel fromDB(const DB_Location& row);

    // Replaces the attributes with the location's own, read through the registered
    // LocationAttributeBusinessDataService, and the type name with that of the active type of
    // locationTypeId (kNoActiveType when there is none). The model must outlive the task;
    // errors, a missing ERP instance among them, reach the caller and leave both as they were.
    [[nodiscard]] QCoro::Task<void> loadAttributes();

    // A plain location record with fields 1 to 23, the type name and the attributes of this
    // one, whatever its kind; contacts and bookings are left unset.
    std::shared_ptr<LocationModel> clone() const;

protected:
    // The map location's fields; the rest blank: active, no label or notes, no distance or area,
    // 0 as record classification and source id (the link is the subclass's), no dates. A
    // missing location type is 0.
    explicit LocationModel(const MapLocation& location);
};

}  // namespace tarnwell
