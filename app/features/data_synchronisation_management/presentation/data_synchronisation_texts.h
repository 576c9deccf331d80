/*
 * Fixed English wording for the synchronisation pages and the job summary. Each member is a static
 * inline constant, so the units that include it share one object and no source file has to define
 * it. Where a text is joined to another or stands beside a number, its last character matters.
 */
#pragma once

#include <QString>

namespace tarnwell {

// The texts of the synchronisation screens, the first run's failure page included.
struct DataSynchronisationTexts {
    static inline const QString kDataSync = QStringLiteral("Data Sync");
    static inline const QString kJobs = QStringLiteral("Jobs");
    static inline const QString kJobAttachments = QStringLiteral("Job Attachments");
    static inline const QString kOfflineData = QStringLiteral("Offline Data");
    static inline const QString kSync = QStringLiteral("Sync");
    static inline const QString kSyncing = QStringLiteral("Syncing");
    static inline const QString kCompleted = QStringLiteral("Completed");
    static inline const QString kSyncIncomplete = QStringLiteral("Sync Incomplete");
    static inline const QString kDone = QStringLiteral("Done");
    static inline const QString kDoNotInterrupt = QStringLiteral(
        "For a successful sync, please make sure the syncing process is not interrupted.");
    static inline const QString kOops = QStringLiteral("Oops");
    // The space at the end parts this sentence from the "View Details" link, which the failure
    // page sets right after it in the same line.
    static inline const QString kSomethingWentWrong =
        QStringLiteral("Looks like something went wrong. ");
    static inline const QString kViewDetails = QStringLiteral("View Details");
    static inline const QString kTryAgain = QStringLiteral("Try Again");
    static inline const QString kIgnore = QStringLiteral("Ignore");
    // Takes the place of the job counts. The summary looks for the download result first, so this
    // text shows alone even when the upload result is missing too.
    static inline const QString kNoJobDownloadResult =
        QStringLiteral("Cannot find job download result while job synchronisation is checked");
    // Shows only when a download result was found but no upload result.
    static inline const QString kNoJobUploadResult =
        QStringLiteral("Cannot find job upload result while job synchronisation is checked");
    // The count labels end in a colon without a space, as the number is handed to the row
    // separately.
    static inline const QString kTotalReceived = QStringLiteral("Total jobs received from server:");
    // The one count row that is left out when its number is 0.
    static inline const QString kExistingFailed = QStringLiteral("Existing jobs failed to sync:");
    static inline const QString kDownloaded = QStringLiteral("Jobs downloaded:");
    static inline const QString kUpdated = QStringLiteral("Jobs updated:");
    static inline const QString kCancelled = QStringLiteral("Jobs cancelled:");
    static inline const QString kUploaded = QStringLiteral("Jobs uploaded:");
    static inline const QString kFileUploadFailed =
        QStringLiteral("Jobs where file upload failed:");
    // Each followed by one job, file or server's message.
    static inline const QString kFilesWaiting = QStringLiteral("Files waiting for upload:");
    // Reads, for example, "Refused by the server: Title (Code): message".
    static inline const QString kRefusedByServer = QStringLiteral("Refused by the server:");
    static inline const QString kAttachmentNotDownloaded =
        QStringLiteral("Attachment not downloaded:");
};

}  // namespace tarnwell
