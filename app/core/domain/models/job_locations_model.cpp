/*
 * Builds a job's locations from JSON: the history is sorted by date text and then read into
 * models, and the current locations are read as a feature collection. Either part may be missing
 * or null and then keeps its default. The job id is not read here; copyWith can set it on a copy.
 */
#include "job_locations_model.h"

#include <algorithm>

#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

namespace {

// Dates are compared as the texts they were sent as; entries without one come first.
bool dateTextBefore(const Json& a, const Json& b) {
    const auto dateOf = [](const Json& entry) -> const Json* {
        // Sorting comes before the entries are checked, so anything may arrive here. A non-object
        // counts as undated, moves to the front and makes readHistoricLocations throw.
        if (!entry.is_object()) {
            return nullptr;
        }
        auto found = entry.find("date");
        return found == entry.end() || !found->is_string() ? nullptr : &*found;
    };
    const Json* first = dateOf(a);
    const Json* second = dateOf(b);
    // True only when the first entry alone lacks a date. Two undated entries count as equal, which
    // the sort needs for a consistent order.
    if (first == nullptr || second == nullptr) {
        return first == nullptr && second != nullptr;
    }
    // This is character order, so it matches time order only while the texts share one year-first
    // format and offset.
    return first->get_ref<const std::string&>() < second->get_ref<const std::string&>();
}

// Takes its own copy, because the sort reorders the array and the caller's JSON is const. The
// stable sort keeps entries with equal dates in the order received.
std::vector<HistoricLocationModel> readHistoricLocations(Json entries) {
    std::stable_sort(entries.begin(), entries.end(), dateTextBefore);
    std::vector<HistoricLocationModel> locations;
    for (const Json& entry : entries) {
        if (!entry.is_object()) {
            throw JsonTypeError("A historic location is not an object");
        }
        locations.push_back(HistoricLocationModel::fromJson(entry));
    }
    return locations;
}

}  // namespace

JobLocationsModel JobLocationsModel::fromJson(const Json& json) {
    JobLocationsModel model;
    if (const Json* historic = json::arrayOrNull(json, "historicLocations")) {
        model.historicLocations = readHistoricLocations(*historic);
    }
    auto current = json.find("currentLocations");
    if (current != json.end() && !current->is_null()) {
        if (!current->is_object()) {
            throw JsonTypeError("\"currentLocations\" is not an object");
        }
        model.currentLocations = ApiFeaturesCollection<CurrentLocationProperties>::fromJson(
            *current, &CurrentLocationProperties::fromJson);
    }
    return model;
}

// A change that is not set keeps the present value; the set ones are moved out of the by-value
// argument.
JobLocationsModel JobLocationsModel::copyWith(Changes changes) const {
    JobLocationsModel copy = *this;
    if (changes.historicLocations) {
        copy.historicLocations = std::move(*changes.historicLocations);
    }
    if (changes.currentLocations) {
        copy.currentLocations = std::move(*changes.currentLocations);
    }
    if (changes.jobId) {
        copy.jobId = *changes.jobId;
    }
    return copy;
}

}  // namespace tarnwell
