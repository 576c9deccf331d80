/*
 * Builds and updates the lines of the layer panel without holding any state. A list comes from the
 * user's choice or, failing that, from the job; it is then reduced to rows for display, and a tap
 * yields a new list that the caller can pass back in as the choice. Lists may hold null entries
 * and repeated names, which the steps tolerate.
 */
#include "features/job_location/presentation/utils/job_location_layer_list.h"

#include <QSet>
#include <algorithm>

#include "features/job_location/presentation/utils/job_location_filter.h"

namespace tarnwell {

JobLocationLayerList::LayerSelection JobLocationLayerList::layerList(
    const JobLocationsModel& jobLocations, const LayerSelection& choice) {
    // A list with every line unticked is still not empty, so it counts as a choice and does not
    // bring the default back.
    return choice.empty() ? defaultList(jobLocations) : choice;
}

JobLocationLayerList::LayerSelection JobLocationLayerList::defaultList(
    const JobLocationsModel& jobLocations) {
    std::vector<HistoricLocationModel> days;
    if (jobLocations.historicLocations) {
        std::copy_if(jobLocations.historicLocations->begin(), jobLocations.historicLocations->end(),
                     std::back_inserter(days), [](const HistoricLocationModel& entry) {
                         // The date test also guards the sort below, which dereferences each date
                         // unchecked.
                         return entry.date && entry.locationsIDs && !entry.locationsIDs->empty();
                     });
    }
    std::stable_sort(days.begin(), days.end(), [](const auto& left, const auto& right) {
        return left.date->isBefore(*right.date);
    });
    LayerSelection list;
    if (jobLocations.currentLocations) {
        list.push_back(std::make_shared<const JobLocationLayerSelectionModel>(
            JobLocationFilter::kCurrentLocations, true));
    }
    for (const HistoricLocationModel& day : days) {
        list.push_back(
            std::make_shared<const JobLocationLayerSelectionModel>(day.dateString(), false));
    }
    return list;
}

std::vector<JobLocationLayerList::Row> JobLocationLayerList::rows(const LayerSelection& list) {
    std::vector<Row> shown;
    QSet<QString> seen;
    for (const auto& entry : list) {
        if (entry && !seen.contains(entry->layerName())) {
            seen.insert(entry->layerName());
            shown.push_back(Row{entry->layerName(), entry->isSelected()});
        }
    }
    return shown;
}

// Each matching entry flips from its own state: "A" ticked followed by "A" unticked becomes
// unticked, then ticked. The row for "A", which shows the first, goes from ticked to unticked.
JobLocationLayerList::LayerSelection JobLocationLayerList::toggled(const LayerSelection& list,
                                                                   const QString& layerName) {
    LayerSelection next;
    next.reserve(list.size());
    for (const auto& entry : list) {
        if (entry && entry->layerName() == layerName) {
            next.push_back(std::make_shared<const JobLocationLayerSelectionModel>(
                entry->copyWith(!entry->isSelected())));
        } else {
            next.push_back(entry);
        }
    }
    return next;
}

bool JobLocationLayerList::switchesDayOn(const Row& row) {
    return row.layerName != JobLocationFilter::kCurrentLocations && !row.isSelected;
}

}  // namespace tarnwell
