/*
 * Passes each reported form event to record(), which adds its name to the list and prints it.
 */
#include "recording_form_analytics_service.h"

#include <QTextStream>

namespace quillmere::formdemo {

void RecordingFormAnalyticsService::eventOnAnnotatePhoto() {
    record(QStringLiteral("annotate_photo"));
}

void RecordingFormAnalyticsService::eventOnEditPhotoDescription() {
    record(QStringLiteral("edit_photo_description"));
}

void RecordingFormAnalyticsService::eventOnDeletePhoto() {
    record(QStringLiteral("delete_photo"));
}

void RecordingFormAnalyticsService::eventOnDeleteVideo() {
    record(QStringLiteral("delete_video"));
}

void RecordingFormAnalyticsService::eventOnClearSignature() {
    record(QStringLiteral("clear_signature"));
}

void RecordingFormAnalyticsService::record(const QString& event) {
    events_.push_back(event);
    // Qt::endl flushes, so the line appears at once and in step with the user's actions.
    QTextStream(stdout) << "analytics: " << event << Qt::endl;
}

}  // namespace quillmere::formdemo
