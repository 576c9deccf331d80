/*
 * Turns the state of an ended run into the lines of its summary. refresh asks rowsFor for the list
 * and hands it to the base class to show. rowsFor puts the job rows first and the attachment rows
 * after them, and works without a widget, since it is static and depends on the state alone.
 */
#include "data_management_synchronisation_summary.h"

#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

namespace {

using Kind = DataSynchronisationManagementState::Kind;

// Title "Boiler" and code "J12" give "Boiler (J12)". Passing both to one arg call fills the places
// in a single pass, so a "%2" inside a title stays as it is.
QString labelOf(const JobLabel& job) {
    return QStringLiteral("%1 (%2)").arg(job.title, job.code);
}

QString namedRow(const QString& label, const QString& what) {
    return label + QLatin1Char(' ') + what;
}

// The jobs the upload names: those whose media still wait, and those the server refused.
QStringList uploadNameRows(const JobUploadResult& upload) {
    // Waiting jobs come before refused ones, each in the order of the result. A job in both lists
    // gets two rows.
    QStringList rows;
    for (const JobLabel& job : upload.filesWaiting) {
        rows << namedRow(DataSynchronisationTexts::kFilesWaiting, labelOf(job));
    }
    for (const RefusedJobUpload& refused : upload.refused) {
        rows << namedRow(DataSynchronisationTexts::kRefusedByServer,
                         labelOf(refused.job) + QStringLiteral(": ") + refused.message);
    }
    return rows;
}

QStringList attachmentRows(const std::vector<SynchronisationResult>& results) {
    QStringList rows;
    for (const SynchronisationResult& result : results) {
        // Results of other kinds give null here and are skipped. All the results are searched,
        // whereas the job rows use only the first download and upload result.
        if (const AttachmentDownloadResult* attachments = result.attachmentDownloadResult()) {
            for (const QString& name : attachments->notDownloaded) {
                rows << namedRow(DataSynchronisationTexts::kAttachmentNotDownloaded, name);
            }
        }
    }
    return rows;
}

}  // namespace

DataManagementSynchronisationSummary::DataManagementSynchronisationSummary(QWidget* parent)
    : SynchronisationSummaryRows(parent) {
    setObjectName(QStringLiteral("DataManagementSynchronisationSummary"));
}

QStringList DataManagementSynchronisationSummary::rowsFor(
    const DataSynchronisationManagementState& state) {
    // An ignored failure does not count as ended, so it gives no rows.
    const bool ended = state.kind() == Kind::dataSynchronisationSuccessResult
                       || state.kind() == Kind::dataSynchronisationFailureResult;
    if (!ended) {
        return {};
    }
    return jobRowsFor(state) + attachmentRows(state.results());
}

QStringList DataManagementSynchronisationSummary::jobRowsFor(
    const DataSynchronisationManagementState& state) {
    // Empties only the job part; rowsFor still adds the attachment rows.
    if (!state.syncJobData()) {
        return {};
    }
    const JobDownloadResult* download = firstJobDownloadResult(state.results());
    // Both results are needed before a count is shown. If either is missing, one text stands in
    // for all the job rows.
    if (download == nullptr) {
        return {DataSynchronisationTexts::kNoJobDownloadResult};
    }
    const JobUploadResult* upload = firstJobUploadResult(state.results());
    if (upload == nullptr) {
        return {DataSynchronisationTexts::kNoJobUploadResult};
    }
    QStringList rows{row(DataSynchronisationTexts::kTotalReceived, download->totalReceived)};
    // The other counts are shown even at 0; this one appears only when there is something to
    // report.
    if (download->existingFailed > 0) {
        rows << row(DataSynchronisationTexts::kExistingFailed, download->existingFailed);
    }
    rows << row(DataSynchronisationTexts::kDownloaded, download->downloaded)
         << row(DataSynchronisationTexts::kUpdated, download->updated)
         << row(DataSynchronisationTexts::kCancelled, download->cancelled)
         << row(DataSynchronisationTexts::kUploaded, upload->uploaded)
         << row(DataSynchronisationTexts::kFileUploadFailed, upload->fileUploadFailed)
         << uploadNameRows(*upload);
    return rows;
}

void DataManagementSynchronisationSummary::refresh(
    const DataSynchronisationManagementState& state) {
    showRows(rowsFor(state));
}

}  // namespace tarnwell
