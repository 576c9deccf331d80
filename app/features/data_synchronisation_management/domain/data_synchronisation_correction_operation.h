#pragma once

namespace tarnwell {

// The repairs a retry applies before it runs the synchronisation again.
enum class DataSynchronisationCorrectionOperation {
    // The server answered 416 (its data was reloaded): the dataset's sync-control row goes, so
    // that the next run downloads it in full.
    serverReloadData416DeleteDatasetDownloadRecordToSyncDatasetFromServerAgain,
};

}  // namespace tarnwell
