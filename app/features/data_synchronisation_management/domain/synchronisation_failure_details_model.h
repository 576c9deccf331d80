#pragma once

#include <QString>
#include <optional>

#include "data_synchronisation_correction.h"

namespace tarnwell {

// One failure line of the synchronisation screens, with the repair a retry applies, if any.
struct SynchronisationFailureDetailsModel {
    QString message;
    QString details;
    std::optional<DataSynchronisationCorrection> correction;
};

}  // namespace tarnwell
