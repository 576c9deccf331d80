#pragma once

#include <QCoroTask>

#include "features/data_synchronisation_management/domain/synchronisation_outcome.h"

namespace tarnwell {

// The register family downloaded as one group.
class RegisterDownloadService {
public:
    // Registers, register types, sub types, contacts, groups and locations, one after another
    // through the services registered under their classes; one outcome each, in that order. A
    // failed dataset does not stop the next. Never throws once the services are registered.
    [[nodiscard]] static QCoro::Task<SynchronisationOutcomes> attemptDownload();
};

}  // namespace tarnwell
