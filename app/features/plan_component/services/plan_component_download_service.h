#pragma once

#include <QCoroTask>

#include "features/data_synchronisation_management/domain/synchronisation_outcome.h"

namespace tarnwell {

// The plan components and their types downloaded as one group.
class PlanComponentDownloadService {
public:
    // Plan components, then plan component types, through the services registered under their
    // classes (factories: each run works with new instances); two outcomes, in that order. A
    // failed dataset does not stop the next. Never throws once the services are registered.
    [[nodiscard]] static QCoro::Task<SynchronisationOutcomes> attemptDownload();
};

}  // namespace tarnwell
