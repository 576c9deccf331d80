#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/utils/date_time.h"
#include "core/utils/json.h"

namespace tarnwell {

// One entry of a job's location history: the locations the job had at a date.
struct HistoricLocationModel {
    std::optional<DateTime> date;
    std::optional<std::vector<qint64>> locationsIDs;

    static HistoricLocationModel fromJson(const Json& json);
    Json toJson() const;
    // "dd/MM/yyyy" of the date in local time, "" without a date: the identity of a history group.
    QString dateString() const;

    bool operator==(const HistoricLocationModel&) const = default;
};

}  // namespace tarnwell
