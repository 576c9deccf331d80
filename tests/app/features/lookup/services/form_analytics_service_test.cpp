// The forms engine's media events through the analytics facade, as its log lines show them.
#include "features/lookup/services/form_analytics_service.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <functional>

#include "core/analytics/analytics_service.h"
#include "core/analytics/screen_tracker.h"
#include "core/utils/service_locator.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "support/fake_platform.h"

namespace tarnwell::testing {

namespace form_analytics_cases {

// Kept at namespace scope because a Qt message handler is a plain function pointer and can't
// capture a fixture member.
QStringList analyticsLines;

// Lines of other categories are dropped here, so lineOf can take the first line kept as the
// event's own.
void keepAnalyticsLine(QtMsgType, const QMessageLogContext& context, const QString& text) {
    if (context.category == QLatin1String("tarnwell.analytics")) {
        analyticsLines << text;
    }
}

class FormAnalyticsServiceTest : public ::testing::Test {
protected:
    // The handler goes in last, so nothing logged while the stores open and the service is
    // registered is kept. Its predecessor is saved for TearDown.
    void SetUp() override {
        ASSERT_TRUE(settings_.isValid());
        SharedPreferences::instance().load(settings_.path());
        RegistrationLocalStorage::openStore();
        sl().reset();
        sl().registerSingleton<IAnalyticsService>(std::make_shared<AnalyticsService>(platform_));
        analyticsLines.clear();
        // The category's info level is switched on explicitly, so that the lines reach the handler
        // whatever the default level is.
        QLoggingCategory::setFilterRules(QStringLiteral("tarnwell.analytics.info=true"));
        previous_ = qInstallMessageHandler(&keepAnalyticsLine);
    }
    void TearDown() override {
        qInstallMessageHandler(previous_);
        sl().reset();
        ScreenTracker::reset({}, {});
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
    }

    // The line the event wrote, once it has been written.
    static QString lineOf(const std::function<void()>& event) {
        analyticsLines.clear();
        event();
        // The line may be written after the call has returned, so the event loop is turned until
        // one arrives, at most 100 times.
        for (int turn = 0; turn < 100 && analyticsLines.isEmpty(); ++turn) {
            QCoreApplication::processEvents();
        }
        // If no line came, value(0) gives an empty string instead of asserting, and the caller's
        // startsWith check reports the failure.
        return analyticsLines.value(0);
    }

    QTemporaryDir settings_;
    FakePlatform platform_;
    QtMessageHandler previous_ = nullptr;
};

TEST_F(FormAnalyticsServiceTest, EachMediaEventIsLoggedWithAnEmptyScreenName) {
    FormAnalyticsService analytics;
    struct Case {
        const char* event;
        void (FormAnalyticsService::*operation)();
    };
    for (const Case& entry :
         {Case{"annotate_photo", &FormAnalyticsService::eventOnAnnotatePhoto},
          Case{"edit_photoDescription", &FormAnalyticsService::eventOnEditPhotoDescription},
          Case{"remove_photo", &FormAnalyticsService::eventOnDeletePhoto},
          Case{"remove_video", &FormAnalyticsService::eventOnDeleteVideo},
          Case{"clear_signature", &FormAnalyticsService::eventOnClearSignature}}) {
        SCOPED_TRACE(entry.event);
        // A non-empty screen is set before each case, so the empty name seen afterwards comes from
        // the event itself and not from the case before.
        ScreenTracker::reset(QStringLiteral("home_navigation"), QStringLiteral("map"));
        const QString line = lineOf([&] { (analytics.*entry.operation)(); });
        // Only the start is compared: for remove_photo the line must begin "Event: remove_photo,
        // Parameters: {screen_name: , ", and the parameters after that are left open.
        EXPECT_TRUE(line.startsWith(QStringLiteral("Event: ") + QString::fromLatin1(entry.event)
                                    + QStringLiteral(", Parameters: {screen_name: , ")))
            << line.toStdString();
        EXPECT_EQ(ScreenTracker::currentScreen(), QString());
    }
}

}  // namespace form_analytics_cases

}  // namespace tarnwell::testing
