#pragma once

#include <QCoroTask>
#include <cstdint>

namespace tarnwell {

// Selects a property on the map by its id, as its details panel does.
class IPropertySelector {
public:
    virtual ~IPropertySelector() = default;

    [[nodiscard]] virtual QCoro::Task<void> selectPropertyById(std::int64_t propertyId) = 0;
};

}  // namespace tarnwell
