#include "screen_tracker.h"

namespace tarnwell {

namespace {

QString current;
QString previous;

}  // namespace

const QString& ScreenTracker::currentScreen() {
    return current;
}

const QString& ScreenTracker::previousScreen() {
    return previous;
}

void ScreenTracker::setCurrentScreen(const QString& screen) {
    previous = current;
    current = screen;
}

void ScreenTracker::reset(const QString& currentScreen, const QString& previousScreen) {
    current = currentScreen;
    previous = previousScreen;
}

}  // namespace tarnwell
