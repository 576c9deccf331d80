/*
 * Builds the failure values of a dataset download, pairing a message with a detail that holds the
 * status code or an error text. forStatus picks by HTTP status, while the others take the error
 * text of their stage: reading a page, swapping the staged rows in, or the download as a whole.
 */
#include "dataset_download_failures.h"

#include "core/error/failures.h"
#include "features/data_synchronisation_management/domain/server_data_reloaded_synchronisation_failure.h"

namespace tarnwell {

namespace {

QString statusDetail(int statusCode) {
    return QStringLiteral("Status code %1").arg(statusCode);
}

}  // namespace

// The page reader also sends a 200 with a blank body and a 304 after the first page here. Both
// take the default case, so a 304 on page two gives "Unhandled API response status." with the
// detail "Status code 304".
AnyFailure DatasetDownloadFailures::forStatus(DatasetName dataset, int statusCode) {
    const QString name = dataset.displayName();
    switch (statusCode) {
        case 202:
            return ApiFailure(name
                                  + QStringLiteral(": Request accepted. Data is not ready yet, "
                                                   "Please try again later."),
                              statusDetail(statusCode), statusCode);
        case 410:
            return ApiFailure(name + QStringLiteral(": Data Changed while sync."),
                              statusDetail(statusCode), statusCode);
        case 416:
            // A failure type of its own that carries the dataset, so a receiver can tell this case
            // from the other statuses.
            return ServerDataReloadedSynchronisationFailure(
                dataset,
                name
                    + QStringLiteral(": Requested Range Not Satisfiable. Please tap the "
                                     "\u201cTry Again\u201d button to fix this data sync issue."),
                statusDetail(statusCode));
        default:
            return ApiFailure(name + QStringLiteral(": Unhandled API response status."),
                              statusDetail(statusCode));
    }
}

AnyFailure DatasetDownloadFailures::undecodablePage(DatasetName dataset, const QString& error) {
    return DeSerializationFailure(
        dataset.displayName() + QStringLiteral(": deserialization failed from json."), error);
}

AnyFailure DatasetDownloadFailures::swapFailed(DatasetName dataset, const QString& error) {
    return DBFailure(dataset.displayName()
                         + QStringLiteral(", Error syncing data from staging to primary table."),
                     error);
}

AnyFailure DatasetDownloadFailures::downloadError(const QString& error) {
    return ServiceFailure(QString::fromLatin1(kErrorDownloadingData), error);
}

}  // namespace tarnwell
