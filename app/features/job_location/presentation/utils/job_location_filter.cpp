/*
 * Narrows a job's locations to the layers ticked in a selection. The selection is first boiled
 * down to a set of ticked names, and both kinds of location are then matched against that one set.
 * The result is built with copyWith, so the job passed in is left unchanged.
 */
#include "features/job_location/presentation/utils/job_location_filter.h"

#include <QSet>
#include <algorithm>

namespace tarnwell {

JobLocationsModel JobLocationFilter::filter(
    const JobLocationsModel& jobLocations,
    const JobLocationMapFilterState::LayerSelection& selection) {
    using History = std::optional<std::vector<HistoricLocationModel>>;
    using Current = std::optional<ApiFeaturesCollection<CurrentLocationProperties>>;
    if (selection.empty()) {
        return jobLocations.copyWith({.historicLocations = History(std::in_place)});
    }
    const QSet<QString> chosen = chosenNames(selection);
    History history;
    if (jobLocations.historicLocations) {
        history.emplace();
        std::copy_if(jobLocations.historicLocations->begin(), jobLocations.historicLocations->end(),
                     std::back_inserter(*history), [&chosen](const HistoricLocationModel& entry) {
                         return chosen.contains(entry.dateString());
                     });
    }
    const Current current =
        chosen.contains(kCurrentLocations) ? jobLocations.currentLocations : Current(std::in_place);
    // The history is nullopt here only if the job's own is, and the same holds for the current
    // locations, so a nullopt field never hides a layer that was unticked.
    return jobLocations.copyWith(
        {.historicLocations = std::move(history), .currentLocations = current});
}

QSet<QString> JobLocationFilter::chosenNames(
    const JobLocationMapFilterState::LayerSelection& selection) {
    QSet<QString> chosen;
    for (const auto& line : selection) {
        if (line && line->isSelected()) {
            chosen.insert(line->layerName());
        }
    }
    return chosen;
}

}  // namespace tarnwell
