#pragma once

#include <QString>

namespace tarnwell {

// The current and previous screen names, process-wide, for every analytics event.
class ScreenTracker {
public:
    static const QString& currentScreen();
    static const QString& previousScreen();
    // The current name becomes the previous one.
    static void setCurrentScreen(const QString& screen);
    // Overwrites the current name alone; the previous one stays.
    static void overwriteCurrentScreen(const QString& screen);
    // For start-up and tests: sets both names.
    static void reset(const QString& current, const QString& previous);
};

}  // namespace tarnwell
