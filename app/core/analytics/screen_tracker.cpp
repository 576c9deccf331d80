/*
 * Holds two screen names for the whole process, both empty until set. Moving to a screen shifts
 * the current name to the previous one; overwriting and resetting do not shift.
 */
#include "screen_tracker.h"

namespace tarnwell {

namespace {

QString trackedCurrent;
QString trackedPrevious;

}  // namespace

const QString& ScreenTracker::currentScreen() {
    return trackedCurrent;
}

const QString& ScreenTracker::previousScreen() {
    return trackedPrevious;
}

void ScreenTracker::setCurrentScreen(const QString& screen) {
    // Must come before the assignment below. From "A", setting "B" gives previous "A"; setting "B"
    // again makes both names "B".
    trackedPrevious = trackedCurrent;
    trackedCurrent = screen;
}

void ScreenTracker::overwriteCurrentScreen(const QString& screen) {
    trackedCurrent = screen;
}

void ScreenTracker::reset(const QString& currentScreen, const QString& previousScreen) {
    trackedCurrent = currentScreen;
    trackedPrevious = previousScreen;
}

}  // namespace tarnwell
