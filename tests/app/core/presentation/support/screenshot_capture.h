#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "wait_until.h"

namespace tarnwell::testing {

// How a screenshot is taken: once the view is drawn to rest, or at once for a view that shows a
// live feed or a running clock, whose caller waits for what it shows.
enum class Drawing { atRest, live };

// Saves what the view shows as <name>.png in the screenshot folder and checks that it holds a
// picture rather than one colour.
inline void saveScreenshot(QWidget* view, const QString& name, Drawing drawing = Drawing::atRest) {
    if (drawing == Drawing::atRest) {
        EXPECT_TRUE(waitUntilDrawnAtRest(*view)) << name.toStdString();
    }
    const QImage image = view->grab().toImage();
    const QString file = QDir(QStringLiteral(TARNWELL_SCREENSHOT_DIR)).filePath(name + ".png");
    ASSERT_TRUE(image.save(file)) << file.toStdString();
    int differing = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            differing += image.pixel(x, y) != image.pixel(0, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(differing, 0) << file.toStdString() << " is blank";
}

// The sample account's registration context as the account tab shows it.
inline void storeSampleAccount(SharedPreferences& store) {
    store.setString(RegistrationLocalStorage::kUsername, QStringLiteral("Ada Pennick"));
    store.setString(RegistrationLocalStorage::kTenantName,
                    QStringLiteral("Harrowgate Vale District Council"));
    store.setString(RegistrationLocalStorage::kErpInstanceName,
                    QStringLiteral("Harrowgate Vale Production"));
    store.setString(RegistrationLocalStorage::kSupportCode, QStringLiteral("SUP-HVDC-PROD"));
    store.setString(RegistrationLocalStorage::kBuildId, QStringLiteral("120"));
}

}  // namespace tarnwell::testing
