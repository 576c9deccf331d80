#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace tarnwell {

struct RequestForChangeLocationParam {
    std::int64_t jobId = 0;
    // An adhoc form of the current ERP instance.
    std::int64_t formId = 0;
    std::int64_t locationId = 0;
    std::int64_t locationTypeId = 0;
    std::optional<QString> locationName;
    QString adhocFormKey;

    bool operator==(const RequestForChangeLocationParam&) const = default;
};

}  // namespace tarnwell
