#pragma once

#include <optional>
#include <vector>

#include "api_features_collection.h"
#include "core/domain/models/historic_location_model.h"
#include "current_location_properties.h"

namespace tarnwell {

// A job's current locations and its location history, oldest first.
struct JobLocationsModel {
    std::optional<std::vector<HistoricLocationModel>> historicLocations;
    std::optional<ApiFeaturesCollection<CurrentLocationProperties>> currentLocations;
    std::optional<qint64> jobId;

    static JobLocationsModel fromJson(const Json& json);

    // Each given value replaces its field; an omitted one stays.
    struct Changes {
        std::optional<std::optional<std::vector<HistoricLocationModel>>> historicLocations;
        std::optional<std::optional<ApiFeaturesCollection<CurrentLocationProperties>>>
            currentLocations;
        std::optional<std::optional<qint64>> jobId;
    };
    JobLocationsModel copyWith(Changes changes) const;

    bool operator==(const JobLocationsModel&) const = default;
};

}  // namespace tarnwell
