#pragma once

#include <QCoroTask>
#include <cstdint>
#include <vector>

#include "features/property/domain/models/property_model.h"

namespace tarnwell {

// The map's reads of properties: by the visible bounds and by id.
class IPropertyDataSource {
public:
    virtual ~IPropertyDataSource() = default;

    [[nodiscard]] virtual QCoro::Task<std::vector<PropertyModel>> getPropertyData(
        double maxLat, double maxLong, double minLat, double minLong) const = 0;
    [[nodiscard]] virtual QCoro::Task<PropertyModel> getById(std::int64_t id) const = 0;
};

}  // namespace tarnwell
