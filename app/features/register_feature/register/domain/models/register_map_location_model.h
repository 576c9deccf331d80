#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/date_time.h"
#include "core/utils/write_once.h"
#include "features/location_feature/location/domain/models/location_model.h"

namespace tarnwell {

// A location on the map that stands for a register record: its location type has the entity
// type "RegisterRecordLocation" and its source id names the register location link. The load
// fills the register's fields, its contacts and its bookings; each is set once, and reading one
// before the load set it throws StateError.
class RegisterMapLocationModel : public LocationModel {
public:
    // The location fields the map location does not give are blank (LocationModel's
    // constructor of a map location).
    explicit RegisterMapLocationModel(const MapLocation& location);

    // The same value as id.
    std::int64_t locationId = 0;
    // The map location's source id: the register location link's id.
    std::int64_t registerLocationId = 0;

    WriteOnce<std::int64_t> registerId;
    // "" when the register has none.
    WriteOnce<QString> registerGroup;
    WriteOnce<QString> registerType;
    WriteOnce<QString> registerSubType;
    WriteOnce<std::optional<QString>> name;
    WriteOnce<std::optional<QString>> description;
    WriteOnce<std::optional<DateTime>> issuedDate;
    WriteOnce<std::optional<DateTime>> expiryDate;
    WriteOnce<std::optional<DateTime>> surrenderedDate;

    // Reads the register, then its contacts, then its active bookings in display order,
    // through the registered RegisterBusinessDataService; the model must outlive the task. No
    // register for the link ends the task with StateError "No register for register location
    // <link id>" before contacts or bookings are read. Contacts that cannot be read or decoded
    // are reported and left empty; the bookings still load. Other errors reach the caller.
    [[nodiscard]] QCoro::Task<void> loadRegisterData();
};

}  // namespace tarnwell
