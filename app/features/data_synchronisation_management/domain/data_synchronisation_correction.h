#pragma once

#include "data_synchronisation_correction_operation.h"
#include "dataset_name.h"

namespace tarnwell {

// The repair of one dataset that "Try Again" applies before the run is repeated.
struct DataSynchronisationCorrection {
    DatasetName datasetName;
    DataSynchronisationCorrectionOperation operation;
};

}  // namespace tarnwell
