/*
 * Each handler passes its fixed event name to one shared helper, so the order of the helper's two
 * steps holds for all five media events.
 */
#include "form_analytics_service.h"

#include "core/analytics/screen_tracker.h"
#include "core/presentation/utils/log_event_in_background.h"

namespace tarnwell {

namespace {

// The screen name is emptied first, so the event is not logged under the screen visited last.
void logWithoutScreen(const char* eventName) {
    ScreenTracker::setCurrentScreen(QString());
    logEventInBackground(QString::fromLatin1(eventName));
}

}  // namespace

void FormAnalyticsService::eventOnAnnotatePhoto() {
    logWithoutScreen("annotate_photo");
}

void FormAnalyticsService::eventOnEditPhotoDescription() {
    logWithoutScreen("edit_photoDescription");
}

void FormAnalyticsService::eventOnDeletePhoto() {
    logWithoutScreen("remove_photo");
}

void FormAnalyticsService::eventOnDeleteVideo() {
    logWithoutScreen("remove_video");
}

void FormAnalyticsService::eventOnClearSignature() {
    logWithoutScreen("clear_signature");
}

}  // namespace tarnwell
