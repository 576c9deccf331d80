#pragma once

#include <QCoroTask>
#include <vector>

#include "features/data_synchronisation_management/domain/synchronisation_outcome.h"

namespace tarnwell {

// The enterprise job family downloaded as one group.
class EnterpriseJobDownloadService {
public:
    // Enterprise jobs, types, sub types, contacts, groups and locations, one after the other
    // through the services registered under their classes; one outcome each, in that order. A
    // failed dataset does not stop the next. Never throws once the services are registered.
    [[nodiscard]] static QCoro::Task<std::vector<SynchronisationOutcome>> attemptDownload();
};

}  // namespace tarnwell
