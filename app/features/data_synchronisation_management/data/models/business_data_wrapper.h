#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "business_data_record.h"
#include "core/utils/date_time.h"

namespace tarnwell {

// The "data" of a dataset page: the server's time of the page, the token of the next page
// (none on the last) and the page's records.
template <typename T>
struct BusinessDataWrapper {
    DateTime timestamp;
    std::optional<QString> nextRequestToken;
    std::vector<BusinessDataRecord<T>> records;
};

}  // namespace tarnwell
