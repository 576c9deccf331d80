#include "data_management_synchronisation_summary.h"

#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

namespace {

using Kind = DataSynchronisationManagementState::Kind;

}  // namespace

DataManagementSynchronisationSummary::DataManagementSynchronisationSummary(QWidget* parent)
    : SynchronisationSummaryRows(parent) {
    setObjectName(QStringLiteral("DataManagementSynchronisationSummary"));
}

QStringList DataManagementSynchronisationSummary::rowsFor(
    const DataSynchronisationManagementState& state) {
    const bool ended = state.kind() == Kind::dataSynchronisationSuccessResult
                       || state.kind() == Kind::dataSynchronisationFailureResult;
    if (!state.syncJobData() || !ended) {
        return {};
    }
    const JobDownloadResult* download = firstJobDownloadResult(state.results());
    if (download == nullptr) {
        return {DataSynchronisationTexts::kNoJobDownloadResult};
    }
    const JobUploadResult* upload = firstJobUploadResult(state.results());
    if (upload == nullptr) {
        return {DataSynchronisationTexts::kNoJobUploadResult};
    }
    QStringList rows{row(DataSynchronisationTexts::kTotalReceived, download->totalReceived)};
    if (download->existingFailed > 0) {
        rows << row(DataSynchronisationTexts::kExistingFailed, download->existingFailed);
    }
    rows << row(DataSynchronisationTexts::kDownloaded, download->downloaded)
         << row(DataSynchronisationTexts::kUpdated, download->updated)
         << row(DataSynchronisationTexts::kCancelled, download->cancelled)
         << row(DataSynchronisationTexts::kUploaded, upload->uploaded)
         << row(DataSynchronisationTexts::kFileUploadFailed, upload->fileUploadFailed);
    return rows;
}

void DataManagementSynchronisationSummary::refresh(
    const DataSynchronisationManagementState& state) {
    showRows(rowsFor(state));
}

}  // namespace tarnwell
