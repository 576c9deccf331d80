#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/date_time.h"
#include "core/utils/write_once.h"
#include "features/location_feature/location/domain/models/location_model.h"

namespace tarnwell {

// A location on the map that stands for an enterprise job: its location type has the entity
// type "JobLocation" and its source id names the enterprise job location link. The load fills
// the enterprise job's fields, its contacts and its bookings; each is set once, and reading one
// before the load set it throws StateError.
class EnterpriseJobMapLocationModel : public LocationModel {
public:
    // The location fields the map location does not give are blank (LocationModel's
    // constructor of a map location).
    explicit EnterpriseJobMapLocationModel(const MapLocation& location);

    // The same value as id.
    std::int64_t locationId = 0;
    // The map location's source id: the enterprise job location link's id.
    std::int64_t enterpriseJobLocationId = 0;

    WriteOnce<std::int64_t> enterpriseJobId;
    // "" when the enterprise job has none.
    WriteOnce<QString> enterpriseJobGroup;
    WriteOnce<QString> enterpriseJobType;
    WriteOnce<QString> enterpriseJobSubType;
    WriteOnce<std::optional<QString>> name;
    WriteOnce<std::optional<QString>> description;
    WriteOnce<std::optional<DateTime>> issuedDate;
    WriteOnce<std::optional<DateTime>> expiryDate;
    WriteOnce<std::optional<DateTime>> surrenderedDate;

    // Reads the enterprise job, then its contacts, then its active bookings in display order,
    // through the registered EnterpriseJobBusinessDataService; the model must outlive the task.
    // No enterprise job for the link ends the task with StateError before contacts or bookings
    // are read. Contacts that cannot be read or decoded are reported and left empty; the
    // bookings still load. Other errors reach the caller.
    [[nodiscard]] QCoro::Task<void> loadEnterpriseJobData();
};

}  // namespace tarnwell
