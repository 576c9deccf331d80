#pragma once

#include <QCoroTask>

#include "dataset_name.h"
#include "synchronisation_outcome.h"

namespace tarnwell {

// One downloadable dataset, whatever its record type: the drivers and the group downloads run
// every dataset through this, one after another.
class IDatasetDownloadService {
public:
    virtual ~IDatasetDownloadService() = default;

    // Downloads the dataset, in full or since its last sync date; never throws.
    [[nodiscard]] virtual QCoro::Task<SynchronisationOutcome> attemptDownload() = 0;
    virtual DatasetName datasetName() const = 0;
};

}  // namespace tarnwell
