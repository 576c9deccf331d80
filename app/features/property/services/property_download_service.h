#pragma once

#include <QCoroTask>

#include "features/data_synchronisation_management/domain/synchronisation_outcome.h"

namespace tarnwell {

// The properties and their contacts downloaded as one group.
class PropertyDownloadService {
public:
    // Properties through the property service's own download (which fails without a request
    // while the test builds' mock switch is on), then the property contacts, whatever the
    // properties gave; both services are factories, so each run works with new instances. Two
    // outcomes, in that order. Never throws once the services are registered.
    [[nodiscard]] static QCoro::Task<SynchronisationOutcomes> attemptDownload();
};

}  // namespace tarnwell
