/*
 * Composes a chooser line from a record's type name and, for stored records, a date from the
 * history. The date is looked up by the record's id and must belong to a ticked layer, using the
 * same name set as the location filter. Inline records get a title but no date.
 */
#include "features/job_location/presentation/utils/location_chooser_entry.h"

#include <algorithm>

#include "features/job_location/presentation/utils/job_location_filter.h"

namespace tarnwell {

namespace {

using ChooserStoredHit = std::shared_ptr<const MapLocationModel>;
using ChooserInlineHit = std::shared_ptr<const LocationModel>;

}  // namespace

QString LocationChooserEntry::text(const TappableLocation& location,
                                   const JobLocationsModel& jobLocations,
                                   const JobLocationMapFilterState::LayerSelection& choice) {
    return title(location) + dateSuffix(location, jobLocations, choice);
}

QString LocationChooserEntry::title(const TappableLocation& location) {
    // get_if yields null for the other kind of record, and the second test catches a null pointer
    // inside the right kind; both end at the fallback title.
    if (const auto* stored = std::get_if<ChooserStoredHit>(&location); stored && *stored) {
        return (*stored)->locationType.name;
    }
    if (const auto* record = std::get_if<ChooserInlineHit>(&location); record && *record) {
        return (*record)->locationTypeName;
    }
    return kOtherTitle;
}

QString LocationChooserEntry::dateSuffix(const TappableLocation& location,
                                         const JobLocationsModel& jobLocations,
                                         const JobLocationMapFilterState::LayerSelection& choice) {
    const auto* stored = std::get_if<ChooserStoredHit>(&location);
    if (stored == nullptr || !*stored || !jobLocations.historicLocations) {
        return {};
    }
    const QSet<QString> chosen = JobLocationFilter::chosenNames(choice);
    const std::int64_t id = (*stored)->id;
    for (const HistoricLocationModel& entry : *jobLocations.historicLocations) {
        if (!entry.locationsIDs
            || std::find(entry.locationsIDs->begin(), entry.locationsIDs->end(), id)
                   == entry.locationsIDs->end()) {
            continue;
        }
        const QString day = entry.dateString();
        // An unticked day does not end the search: if id 7 is listed on an unticked day and later
        // on a ticked one, the later day is shown.
        if (chosen.contains(day)) {
            return QStringLiteral(" - ") + day;
        }
    }
    return {};
}

}  // namespace tarnwell
