#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QSize>
#include <QTest>
#include <QWidget>
#include <memory>

#include "core/analytics/i_analytics_service.h"
#include "core/analytics/screen_tracker.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_cubit.h"
#include "core/utils/service_locator.h"
#include "core/presentation/support/fake_analytics_service.h"
#include "support/printers.h"

namespace tarnwell::testing {

// The device classes screens are drawn in for review, by window size.
struct ScreenshotVariant {
    const char* name;
    QSize size;
};

inline const ScreenshotVariant kScreenshotVariants[] = {
    {"mobile", {412, 860}}, {"tablet_landscape", {1280, 800}}, {"tablet_portrait", {800, 1280}}};

// A clean locator with a recording analytics service and the app menu bar's holder, and no
// screen recorded yet.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        sl().reset();
        ScreenTracker::reset({}, {});
        sl().registerSingleton<IAnalyticsService>(analytics_);
        menuBar_ = std::make_shared<AppMenuBarCubit>(analytics_);
        sl().registerSingleton<AppMenuBarCubit>(menuBar_);
    }

    void TearDown() override {
        // Views left for deletion go before the locator's services do.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sl().reset();
        ScreenTracker::reset({}, {});
    }

    // Lets deferred work (zero-delay timers, deletions, detached tasks) run.
    static void settle() {
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    std::shared_ptr<FakeAnalyticsService> analytics_ = std::make_shared<FakeAnalyticsService>();
    std::shared_ptr<AppMenuBarCubit> menuBar_;
};

// Finds a view by its object name below a root, nothing when absent.
template <typename T = QWidget>
T* findView(const QWidget* root, const QString& name) {
    return root->findChild<T*>(name);
}

}  // namespace tarnwell::testing
