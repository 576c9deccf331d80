#pragma once

#include <QString>

#include "core/error/any_failure.h"
#include "features/data_synchronisation_management/domain/dataset_name.h"

namespace tarnwell {

// The failures a dataset download ends with; each message starts with the dataset's display
// name so that a list of failures shows which dataset failed.
class DatasetDownloadFailures {
public:
    static constexpr const char* kErrorDownloadingData = "Error downloading data.";

    // A page reply that is neither a readable 200 nor a 304.
    static AnyFailure forStatus(DatasetName dataset, int statusCode);
    static AnyFailure undecodablePage(DatasetName dataset, const QString& error);
    static AnyFailure swapFailed(DatasetName dataset, const QString& error);
    static AnyFailure downloadError(const QString& error);
};

}  // namespace tarnwell
