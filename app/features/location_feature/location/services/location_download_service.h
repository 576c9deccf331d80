#pragma once

#include <QCoroTask>

#include "features/data_synchronisation_management/domain/synchronisation_outcome.h"

namespace tarnwell {

// The location family downloaded as one group, and the location types' map layers.
class LocationDownloadService {
public:
    // Locations, location types, location external renderers, location attributes and location
    // type attributes, one after another through the services registered under their classes;
    // one outcome each, in that order, five in all. A failed dataset does not stop the next.
    //
    // After the location types, whatever their outcome, the map layers and the current user's
    // choices are brought into line with the stored types, and the one LocationSelectionViewModel's
    // layer selections are replaced by an empty list so that the map reads them again; its other
    // caches stay. Note: an error of that layer step is reported to the crash reporter and, when
    // the types themselves downloaded, takes their slot as "Error downloading data." with the
    // error's text; the cache is emptied and the datasets after it still run.
    //
    // Never throws once the services are registered.
    [[nodiscard]] static QCoro::Task<SynchronisationOutcomes> attemptDownload();
};

}  // namespace tarnwell
