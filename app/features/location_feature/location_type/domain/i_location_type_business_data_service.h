#pragma once

#include <QCoroTask>
#include <vector>

#include "features/location_feature/location_type/domain/models/location_type_model.h"

namespace tarnwell {

// The active location types, as the map's layers look them up.
class ILocationTypeBusinessDataService {
public:
    virtual ~ILocationTypeBusinessDataService() = default;

    // Every active type of the stored registration's ERP instance, in the table's order; none
    // stored fails the task before any query runs.
    [[nodiscard]] virtual QCoro::Task<std::vector<LocationTypeModel>> getActiveLocationTypes()
        const = 0;
};

}  // namespace tarnwell
