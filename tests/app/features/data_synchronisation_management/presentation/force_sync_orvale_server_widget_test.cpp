// The force-sync button of the account tab's test options, against the local server.
#include "features/data_synchronisation_management/presentation/widgets/force_sync_orvale_server_widget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <optional>

#include "core/data/datasource/remote/rest_api.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/support/shell_fixture.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/theme_style_sheet.h"
#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "core/presentation/widgets/dialogs/alert_dialog.h"
#include "features/login/support/sign_in_road_fakes.h"
#include "features/users/user_profile/presentation/device_user_account.h"
#include "features/users/user_profile/presentation/widgets/test_option_section.h"
#include "root_state_holders.h"
#include "settings/app_settings_helper.h"
#include "support/fake_crash_reporter.h"
#include "support/fake_platform.h"
#include "tarnwell/app_build_settings.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell {
namespace {

// Tests the button that asks the server to synchronise behind a password dialog, from mouse and
// key events to the request recorded by the local server. SetUp() puts the account tab into a
// window, with its settings in a temporary folder and its REST client aimed at a server process
// shared by the suite. The tests open the dialog through openPasswordDialog() and find its
// controls by object name. Outcomes are judged by the dialog that is visible, by the number of
// recorded requests and by the forceSyncEnded signal. A message handler gathers the log lines
// meanwhile, so that they can be searched for the password.
const QString kForceSyncPassword = QString::fromUtf8(build_settings::kForceSyncPassword);
// Stored as the registered instance and expected again in the request path, which becomes
// "/api/HGV-PROD/force-sync".
const QString kInstanceCode = QStringLiteral("HGV-PROD");

// Kept outside the fixture because a Qt message handler is a plain function and has no access to
// the test object.
QStringList logLines;

// Messages are stored and not passed on to the previous handler, so they do not show up in the
// usual output while this one is installed.
void keepLogLine(QtMsgType, const QMessageLogContext&, const QString& message) {
    logLines << message;
}

// The account tab of a registered test build, its REST client on the local server.
class ForceSyncOrvaleServerWidgetTest : public testing::ShellTest {
protected:
    static void SetUpTestSuite() {
        server_ = std::make_unique<testing::DevServerProcess>();
        server_->start();
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }
    // Released here, since a static member would otherwise last until after main() has returned.
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override {
        ShellTest::SetUp();
        // The process outlives the single tests, and requests recorded for an earlier one would
        // still be counted by forceSyncRequests().
        server_->reset();
        // When an assertion fails in SetUp(), the test body is skipped but TearDown() still runs,
        // so TearDown() has to cope with members that are still null.
        ASSERT_TRUE(folder_.isValid());
        SharedPreferences& store = SharedPreferences::instance();
        // The preferences live in a folder of this fixture's own, so settings do not carry over
        // from one test to the next.
        store.load(folder_.path());
        testing::storeSampleAccount(store);
        store.setString(RegistrationLocalStorage::kRegistrationCode, QStringLiteral("REG-7"));
        store.setString(RegistrationLocalStorage::kErpInstanceCode, kInstanceCode);
        RegistrationLocalStorage::openStore();
        sl().registerSingleton<MockCrashSyncNotifier>(std::make_shared<MockCrashSyncNotifier>());
        sl().registerSingleton<RestApi<Entity>>(std::make_shared<RestApi<Entity>>(
            tokens_, server_->baseUrl() + QStringLiteral("/api/")));
        // A local that ends with SetUp(); its version strings are filled in before init() receives
        // it.
        testing::FakePlatform platform;
        platform.setVersionString("InternalName", QStringLiteral("Tarnwell.DEV"));
        platform.setVersionString("ProductVersion", QStringLiteral("1.0.46+46"));
        AppSettingsHelper::init(platform);

        auto* blocs = new TopLevelBlocs(&window_);
        // The state holders are provided before the account tab is created, so its widgets can
        // find them from the start.
        provideRootStateHolders(*blocs);
        blocs->provide<AuthenticationStateHolder>(signIn_);
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        account_ = new DeviceUserAccount(nullptr);
        layout->addWidget(account_);
        window_.resize(testing::kScreenshotVariants[1].size);
        ThemeStyleSheet::apply(&window_, getAppTheme(&window_));
        window_.show();
        settle();
        forceSync_ = account_->findChild<ForceSyncOrvaleServerWidget*>();
        ASSERT_NE(forceSync_, nullptr);
        // Cleared and installed as the last step, so the kept lines come from the test body and
        // not from the set-up.
        logLines.clear();
        previousHandler_ = qInstallMessageHandler(&keepLogLine);
    }
    void TearDown() override {
        qInstallMessageHandler(previousHandler_);
        // The window is a member and lives until the fixture is destroyed, so the tab is deleted
        // by hand before the stores and settings below are closed. A widget's destructor removes
        // it from its parent, so the window does not delete it a second time. Deleting null after
        // a set-up that stopped early does nothing.
        delete account_;
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
        AppSettingsHelper::reset();
        ShellTest::TearDown();
    }

    // Opens the password dialog with the button, as a user does.
    AlertDialog* openPasswordDialog() {
        QTest::mouseClick(forceSync_->button(), Qt::LeftButton);
        settle();
        AlertDialog* dialog = forceSync_->passwordDialog();
        // ASSERT_ cannot be used in a function that returns a value, so a failure is just recorded
        // here. Callers check the result for null before they use it.
        EXPECT_TRUE(dialog != nullptr && dialog->isVisible());
        return dialog;
    }
    static QLineEdit* fieldOf(const AlertDialog* dialog) {
        return dialog->findChild<QLineEdit*>(QStringLiteral("ForceSyncPasswordField"));
    }
    static QPushButton* actionOf(const AlertDialog* dialog, const QString& text) {
        // Searches by object name, which for these buttons is the same text as the constants
        // kSync, kCancel and kOk.
        return dialog->findChild<QPushButton*>(text);
    }
    // The dialog of that name shown now, else nothing.
    AlertDialog* shownDialog(const QString& name) const {
        // A closed dialog can remain among the children until it is deleted, so its name alone is
        // not enough and visibility decides.
        for (AlertDialog* dialog : forceSync_->findChildren<AlertDialog*>(name)) {
            if (dialog->isVisible()) {
                return dialog;
            }
        }
        return nullptr;
    }
    static int forceSyncRequests() {
        int count = 0;
        for (const auto& request : server_->requests()) {
            // The comparison yields a bool, so a matching path adds one and any other path adds
            // nothing.
            count += request["path"] == "/api/" + kInstanceCode.toStdString() + "/force-sync";
        }
        return count;
    }

    // Saves a view once what is pending has been drawn.
    static void capture(QWidget* view, const QString& name) {
        settle();
        testing::saveScreenshot(view, name);
    }

    static inline std::unique_ptr<testing::DevServerProcess> server_;
    std::shared_ptr<testing::FakeTokenUseCase> tokens_ =
        std::make_shared<testing::FakeTokenUseCase>();
    std::shared_ptr<testing::FakeAuthenticationStateHolder> signIn_ =
        std::make_shared<testing::FakeAuthenticationStateHolder>();
    testing::FakeCrashReporter crashReports_;
    QTemporaryDir folder_;
    // Members are destroyed in reverse order, so the window goes before the temporary folder and
    // the fakes declared above it.
    QWidget window_;
    DeviceUserAccount* account_ = nullptr;
    // Belongs to the tab's widget tree and becomes invalid when TearDown() deletes account_.
    ForceSyncOrvaleServerWidget* forceSync_ = nullptr;
    QtMessageHandler previousHandler_ = nullptr;
};

// Only the exact password sends the request; its answer, whatever it is, ends in the
// confirmation unless the dialog was cancelled meanwhile. The password goes nowhere.
TEST_F(ForceSyncOrvaleServerWidgetTest, OnlyTheExactPasswordAsksTheServerToSynchronise) {
    struct Case {
        const char* name;
        QString typed;
        // How the server departs from a normal answer, without the path, which the loop adds. No
        // value leaves the server to answer as usual.
        std::optional<nlohmann::ordered_json> fault;
        bool cancelInFlight;
        // The expected number of recorded requests; confirmed below says whether the confirmation
        // dialog is expected.
        int requests;
        bool confirmed;
    };
    const QString right = kForceSyncPassword;
    // Leaves time for two more clicks while the answer is still outstanding.
    const nlohmann::ordered_json delayed = {{"delayMs", 2500}};
    // The first four rows are near misses: the text is neither trimmed nor compared without regard
    // to case. The lower-case row needs a password with at least one capital, because toLower()
    // would otherwise return the right one and a request would go out.
    const std::vector<Case> cases = {
        {"an empty field", QString(), std::nullopt, false, 0, false},
        {"a blank before", QLatin1Char(' ') + right, std::nullopt, false, 0, false},
        {"a blank after", right + QLatin1Char(' '), std::nullopt, false, 0, false},
        {"other letter case", right.toLower(), std::nullopt, false, 0, false},
        {"answered 200", right, std::nullopt, false, 1, true},
        {"answered 500", right, nlohmann::ordered_json{{"status", 500}}, false, 1, true},
        {"answered 401", right, nlohmann::ordered_json{{"status", 401}}, false, 1, true},
        {"a dropped connection", right, nlohmann::ordered_json{{"drop", true}}, false, 1, true},
        {"cancelled in flight", right, delayed, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_->reset();
        if (c.fault) {
            // Copied because the table is const. The path ties the fault to the force-sync
            // request.
            nlohmann::ordered_json fault = *c.fault;
            fault["path"] = "/api/" + kInstanceCode.toStdString() + "/force-sync";
            server_->addFault(fault);
        }
        // Created before the click, so an early signal is counted too, and anew for each case, so
        // counts do not carry over.
        QSignalSpy ended(forceSync_, &ForceSyncOrvaleServerWidget::forceSyncEnded);
        AlertDialog* dialog = openPasswordDialog();
        ASSERT_NE(dialog, nullptr);
        // A new dialog comes up with the text of the previous case. Without clearing it, the case
        // "a blank after" would append to what "a blank before" had typed and test a different
        // string.
        fieldOf(dialog)->clear();
        QTest::keyClicks(fieldOf(dialog), c.typed);
        QTest::mouseClick(actionOf(dialog, ForceSyncOrvaleServerWidget::kSync), Qt::LeftButton);
        settle();
        // With nothing sent there is no end of a request to wait for; the dialog is expected to be
        // gone once the events have settled.
        if (c.requests == 0) {
            EXPECT_EQ(shownDialog(QStringLiteral("ForceSyncPasswordDialog")), nullptr);
        } else if (c.cancelInFlight) {
            // The server must have recorded the request before "Cancel" is clicked, or the case
            // could end up cancelling something not yet sent.
            ASSERT_TRUE(QTest::qWaitFor([] { return forceSyncRequests() == 1; },
                                        tarnwell::testing::remainingTestWaitMs()));
            // The event loop runs on while the server is slow: the dialog still takes clicks,
            // and a second "Sync" sends no second request.
            ASSERT_TRUE(dialog->isVisible());
            QTest::mouseClick(actionOf(dialog, ForceSyncOrvaleServerWidget::kSync), Qt::LeftButton);
            QTest::mouseClick(actionOf(dialog, ForceSyncOrvaleServerWidget::kCancel),
                              Qt::LeftButton);
            settle();
            EXPECT_EQ(shownDialog(QStringLiteral("ForceSyncPasswordDialog")), nullptr);
            // The request still runs to its end after the cancel. Waiting for that gives a
            // confirmation the chance to appear, so that its absence below means something.
            EXPECT_TRUE(ended.wait(tarnwell::testing::remainingTestWaitMs()));
        } else {
            // QSignalSpy::wait() waits for a further emission and would time out if the signal had
            // already come, so the count is looked at first.
            EXPECT_TRUE(ended.count() > 0 || ended.wait(tarnwell::testing::remainingTestWaitMs()));
            EXPECT_EQ(shownDialog(QStringLiteral("ForceSyncPasswordDialog")), nullptr)
                << "the password dialog closes once its request has ended";
        }
        settle();
        EXPECT_EQ(forceSyncRequests(), c.requests);
        AlertDialog* confirmation = shownDialog(QStringLiteral("ForceSyncConfirmationDialog"));
        // Fails both for a missing confirmation and for an unexpected one. The case "answered 500"
        // expects one request and a confirmation, while "cancelled in flight" expects one request
        // and none.
        ASSERT_EQ(confirmation != nullptr, c.confirmed);
        if (confirmation != nullptr) {
            const auto* text = confirmation->findChild<QLabel*>(QStringLiteral("alertDialogText"));
            EXPECT_EQ(text->text(), QStringLiteral("Sync request sent to the server."));
            EXPECT_EQ(confirmation->windowTitle(), QStringLiteral("Sync Orvale Server"));
            // Closed here so that the next case starts without a visible confirmation.
            QTest::mouseClick(actionOf(confirmation, ForceSyncOrvaleServerWidget::kOk),
                              Qt::LeftButton);
            settle();
            EXPECT_EQ(shownDialog(QStringLiteral("ForceSyncConfirmationDialog")), nullptr);
        }
        // Searched inside the loop because the next case resets the server's record. Log lines and
        // crash reports pile up over all the cases and are searched once after it.
        const std::string requests = server_->requests().dump();
        EXPECT_EQ(requests.find(right.toStdString()), std::string::npos);
    }
    for (const QString& line : logLines) {
        EXPECT_FALSE(line.contains(kForceSyncPassword)) << line.toStdString();
    }
    for (const auto& report : crashReports_.reports) {
        EXPECT_FALSE(
            (report.error + report.reason + report.stackTrace).contains(kForceSyncPassword))
            << report.error.toStdString();
    }
}

// The field's text outlives the dialog: reopened after a wrong attempt it holds that text,
// still hidden behind bullets.
TEST_F(ForceSyncOrvaleServerWidgetTest, ReopeningKeepsTheHiddenTextOfTheLastAttempt) {
    AlertDialog* first = openPasswordDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(fieldOf(first)->placeholderText(),
              QStringLiteral("Enter the password to sync the server"));
    QTest::keyClicks(fieldOf(first), QStringLiteral("wrong"));
    QTest::mouseClick(actionOf(first, ForceSyncOrvaleServerWidget::kSync), Qt::LeftButton);
    settle();

    AlertDialog* again = openPasswordDialog();
    ASSERT_NE(again, nullptr);
    // The text was carried over to another dialog object, not kept by showing the old one again.
    // The old pointer is just compared here and not followed, since its dialog may be gone.
    EXPECT_NE(again, first);
    QLineEdit* field = fieldOf(again);
    EXPECT_EQ(field->text(), QStringLiteral("wrong"));
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    // displayText() is what the field draws: the five letters of "wrong" must give five bullets,
    // so a readable letter or a lost character would fail.
    EXPECT_EQ(field->displayText(), QString(5, QChar(0x2022)));
    QTest::mouseClick(actionOf(again, ForceSyncOrvaleServerWidget::kCancel), Qt::LeftButton);
    settle();
    EXPECT_EQ(shownDialog(QStringLiteral("ForceSyncPasswordDialog")), nullptr);
    EXPECT_EQ(forceSyncRequests(), 0);
}

// The test options and both dialogs, drawn for review in every device class.
TEST_F(ForceSyncOrvaleServerWidgetTest, TheTestOptionsAndTheirDialogsInEveryVariant) {
    for (const testing::ScreenshotVariant& variant : testing::kScreenshotVariants) {
        SCOPED_TRACE(variant.name);
        const QString suffix = QLatin1Char('_') + QString::fromLatin1(variant.name);
        window_.resize(variant.size);
        // Applied again after the resize, so that the theme is worked out for the window as this
        // variant has it.
        ThemeStyleSheet::apply(&window_, getAppTheme(&window_));
        auto* section = account_->findChild<TestOptionSection*>();
        capture(section, QStringLiteral("test_options") + suffix);
        capture(&window_, QStringLiteral("account_test_build") + suffix);

        // A new spy for each variant keeps the count below from being met by the signal of the
        // round before.
        QSignalSpy ended(forceSync_, &ForceSyncOrvaleServerWidget::forceSyncEnded);
        AlertDialog* dialog = openPasswordDialog();
        ASSERT_NE(dialog, nullptr);
        // From the second variant on, the field still holds the password typed in the round
        // before. It has to be empty for the next picture, and the typing below would otherwise
        // double the text and send no request.
        fieldOf(dialog)->clear();
        capture(dialog, QStringLiteral("force_sync_password_empty") + suffix);
        QTest::keyClicks(fieldOf(dialog), kForceSyncPassword);
        capture(dialog, QStringLiteral("force_sync_password") + suffix);
        QTest::mouseClick(actionOf(dialog, ForceSyncOrvaleServerWidget::kSync), Qt::LeftButton);
        // The confirmation follows the end of the request, so it is looked for after the signal
        // and once the events have settled.
        ASSERT_TRUE(ended.count() > 0 || ended.wait(tarnwell::testing::remainingTestWaitMs()));
        settle();
        AlertDialog* confirmation = shownDialog(QStringLiteral("ForceSyncConfirmationDialog"));
        ASSERT_NE(confirmation, nullptr);
        capture(confirmation, QStringLiteral("force_sync_confirmation") + suffix);
        // Closes the confirmation, so that the next variant's pictures start from the plain
        // account tab.
        QTest::mouseClick(actionOf(confirmation, ForceSyncOrvaleServerWidget::kOk), Qt::LeftButton);
        settle();
    }
}

}  // namespace
}  // namespace tarnwell
