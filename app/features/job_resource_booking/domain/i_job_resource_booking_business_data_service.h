#pragma once

#include <QCoroTask>

#include "features/data_synchronisation_management/domain/synchronisation_outcome.h"

namespace tarnwell {

// The resource bookings dataset as the synchronisation reaches it.
class IJobResourceBookingBusinessDataService {
public:
    virtual ~IJobResourceBookingBusinessDataService() = default;

    // The dataset's download, in full or since its last sync date; never throws.
    [[nodiscard]] virtual QCoro::Task<SynchronisationOutcome> attemptDownload() = 0;
};

}  // namespace tarnwell
