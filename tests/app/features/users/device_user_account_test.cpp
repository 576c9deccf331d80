/*
 * Builds the account page in a real window and checks the stored user context, version, links,
 * menu and test options it shows. SetUp fills the preferences, build settings and state holders,
 * and open() then creates the page from them, so a test that needs other values sets them before
 * calling open(). Preferences, build settings and the chosen demonstration form belong to the
 * whole process and are put back in TearDown. The sign-in holder, url opener and mock switch are
 * test objects, through which the tests see what a click caused.
 */
#include "features/users/user_profile/presentation/device_user_account.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "core/platform/platform_channel.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/support/shell_fixture.h"
#include "core/presentation/utils/url_opener.h"
#include "core/presentation/widgets/alert/alert_message_dialog.h"
#include "core/presentation/widgets/buttons/figma_round_button_large.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/data_synchronisation_management/presentation/widgets/force_sync_orvale_server_widget.h"
#include "features/login/support/sign_in_road_fakes.h"
#include "features/users/user_profile/presentation/widgets/app_link.h"
#include "features/users/user_profile/presentation/widgets/build_id_widget.h"
#include "features/users/user_profile/presentation/widgets/form_demo_option_state.h"
#include "features/users/user_profile/presentation/widgets/settings_display_widget.h"
#include "features/users/user_profile/presentation/widgets/test_option_section.h"
#include "features/users/user_profile/presentation/widgets/user_info_widget.h"
#include "features/users/user_profile/presentation/widgets/user_menu_list.h"
#include "message_router.h"
#include "quillmere/src/reusable_widgets/page_host.h"
#include "root_state_holders.h"
#include "settings/app_settings_helper.h"
#include "support/fake_platform.h"
#include "support/recording_url_opener.h"
#include "tarnwell_channel/method_channel.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

class DeviceUserAccountTest : public testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Registered before a page is built, so the page and the tests work on the same notifier.
        sl().registerSingleton<MockCrashSyncNotifier>(mockCrash_);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // folder for its preferences.
        ASSERT_TRUE(folder_.isValid());
        SharedPreferences& store = SharedPreferences::instance();
        // The store is a single shared instance; loading it from the temporary folder gives each
        // test its own values.
        store.load(folder_.path());
        store.setString(RegistrationLocalStorage::kUsername, QStringLiteral("Ana Field"));
        store.setString(RegistrationLocalStorage::kTenantName, QStringLiteral("Acme"));
        store.setString(RegistrationLocalStorage::kErpInstanceName, QStringLiteral("PROD"));
        store.setString(RegistrationLocalStorage::kSupportCode, QStringLiteral("SUP-7"));
        store.setString(RegistrationLocalStorage::kBuildId, QStringLiteral("120"));
        auto* blocs = new TopLevelBlocs(&window_);
        provideRootStateHolders(*blocs);
        // Provided after the root state holders, so that the page's sign-out request arrives at
        // the fake, whose events the menu test reads.
        blocs->provide<AuthenticationStateHolder>(signIn_);
        auto* layout = new QVBoxLayout(&window_);
        router_ = new AppRouter(&window_);
        layout->addWidget(router_);
        initBuild(QStringLiteral("Tarnwell"), QStringLiteral("1.0.4+7"));
    }
    void TearDown() override {
        // These three calls clear state that would otherwise carry over into the next test in the
        // same process.
        SharedPreferences::instance().unload();
        AppSettingsHelper::reset();
        FormDemoOptionState::setSelectedForm({});
        ShellTest::TearDown();
    }

    // Can be called again within a test to switch to another build; a page opened afterwards shows
    // the new one.
    static void initBuild(const QString& packageName, const QString& productVersion) {
        testing::FakePlatform platform;
        platform.setVersionString("InternalName", packageName);
        platform.setVersionString("ProductVersion", productVersion);
        AppSettingsHelper::init(platform);
    }

    DeviceUserAccount* open() {
        auto* account = new DeviceUserAccount(nullptr);
        // The page is created without a parent, and adding it to the layout makes the window its
        // owner. A test that opens several pages deletes each one before the next.
        window_.layout()->addWidget(account);
        window_.resize(500, 900);
        // Widgets in a window that is not shown count as invisible, so without this rowsOf() would
        // find no rows.
        window_.show();
        settle();
        return account;
    }

    // The rows shown, label and value.
    static QStringList rowsOf(const QWidget* account) {
        QStringList rows;
        for (const auto* row : account->findChildren<SettingsDisplayWidget*>()) {
            // A hidden row still exists as a child widget, so it has to be filtered out by its
            // visibility.
            if (row->isVisible()) {
                rows << row->label() + QStringLiteral(": ") + row->value();
            }
        }
        return rows;
    }

    // Members are destroyed in reverse order, so the folder outlasts the window and its widgets.
    QTemporaryDir folder_;
    QWidget window_;
    // Not owned here: the window is its parent and deletes it.
    AppRouter* router_ = nullptr;
    std::shared_ptr<testing::FakeAuthenticationStateHolder> signIn_ =
        std::make_shared<testing::FakeAuthenticationStateHolder>();
    std::shared_ptr<MockCrashSyncNotifier> mockCrash_ = std::make_shared<MockCrashSyncNotifier>();
};

TEST_F(DeviceUserAccountTest, ShowsTheStoredContextAndTheVersion) {
    DeviceUserAccount* account = open();
    // The stored version 1.0.4+7 is shown with a hash sign in place of the plus. The list also
    // fixes the order of the rows.
    EXPECT_EQ(rowsOf(account), (QStringList{"ERP instance: PROD", "Support Code: SUP-7",
                                            "App Version: 1.0.4#7", "Build Id: 120"}));
    auto* info = account->findChild<UserInfoWidget*>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->findChild<QLabel*>(QStringLiteral("userName"))->text(),
              QStringLiteral("Ana Field"));
    EXPECT_EQ(info->findChild<QLabel*>(QStringLiteral("tenantName"))->text(),
              QStringLiteral("Acme"));
}

TEST_F(DeviceUserAccountTest, ServerValuesThatLookLikeMarkupAreShownAsTyped) {
    const QString markup = QStringLiteral("<img src=\"file:///etc/passwd\"><b>Acme</b>");
    SharedPreferences& store = SharedPreferences::instance();
    for (const QString& key :
         {RegistrationLocalStorage::kUsername, RegistrationLocalStorage::kTenantName,
          RegistrationLocalStorage::kErpInstanceName, RegistrationLocalStorage::kSupportCode}) {
        // Written before the page is opened, since the page takes its values from the store. The
        // build id keeps its plain value.
        store.setString(key, markup);
    }
    DeviceUserAccount* account = open();

    int shown = 0;
    for (const QLabel* label : account->findChildren<QLabel*>()) {
        if (label->text() == markup) {
            ++shown;
            // A label returns the same text whether or not it renders markup, so only its format
            // tells the difference. By default QLabel guesses the format and would render these
            // tags.
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    }
    // Without this count the loop would also pass if no label held the text.
    EXPECT_EQ(shown, 4) << "user name, tenant name, ERP instance and support code";
}

TEST_F(DeviceUserAccountTest, TheBuildId999HidesItsRowCompletely) {
    // Only the exact text 999 hides the row: 9990 merely starts with it, and an empty build id
    // still gets its row.
    for (const char* buildId : {"999", "9990", ""}) {
        SCOPED_TRACE(buildId);
        SharedPreferences::instance().setString(RegistrationLocalStorage::kBuildId,
                                                QString::fromLatin1(buildId));
        DeviceUserAccount* account = open();
        const bool shown = QString::fromLatin1(buildId) != QStringLiteral("999");
        EXPECT_EQ(account->findChild<BuildIDWidget*>()->isVisible(), shown);
        // The three rows left are the ERP instance, the support code and the version.
        EXPECT_EQ(rowsOf(account).size(), shown ? 4 : 3);
        // The next round opens another page in the same window, so this one has to go first.
        delete account;
    }
}

TEST_F(DeviceUserAccountTest, TheBuildFlavourDecidesTestOptionsAndLinkAddresses) {
    struct Case {
        const char* packageName;
        bool test;
    };
    for (const Case& c :
         {Case{"Tarnwell", false}, Case{"Tarnwell.DEV", true}, Case{"tarnwell-test", true}}) {
        SCOPED_TRACE(c.packageName);
        // The number after the plus repeats the last part of 1.0.46, and the row checked below
        // shows 1.0.46 alone, unlike 1.0.4+7, which keeps its second number.
        initBuild(QString::fromLatin1(c.packageName), QStringLiteral("1.0.46+46"));
        DeviceUserAccount* account = open();
        // In a normal build the section is not created at all, rather than created and hidden.
        EXPECT_EQ(account->findChild<TestOptionSection*>() != nullptr, c.test);
        QStringList addresses;
        for (const AppLink* link : account->findChildren<AppLink*>()) {
            // Only the path is compared, so the test does not depend on the host.
            addresses << link->text() + QStringLiteral(" ") + link->address().path();
        }
        // A test build thus links to orvale-test-terms-of-use.html, a normal one to
        // orvale-terms-of-use.html.
        const QString infix = c.test ? QStringLiteral("orvale-test-") : QStringLiteral("orvale-");
        EXPECT_EQ(
            addresses,
            (QStringList{
                "Terms of use /public/loomhold/artefacts/" + infix + "terms-of-use.html",
                "Privacy policy /public/loomhold/artefacts/" + infix + "privacy-policy.html"}));
        EXPECT_TRUE(rowsOf(account).contains(QStringLiteral("App Version: 1.0.46")));
        delete account;
    }
}

TEST_F(DeviceUserAccountTest, ALinkOpensItsAddressWithTheSystemOrSaysItFoundNoBrowser) {
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "opened" : "no browser");
        // The flag is the answer the opener gives, so the second round plays a system without a
        // browser. Each round has its own opener and its own list of addresses.
        testing::RecordingUrlOpener opener(opens);
        DeviceUserAccount* account = open();
        AppLink* terms = account->findChildren<AppLink*>().front();
        QTest::mouseClick(terms, Qt::LeftButton);
        // The click need not reach the opener at once, so the test waits for it, but no longer
        // than the time left to it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.opened.empty(); }, tarnwell::testing::remainingTestWaitMs()))
            << "the url opener was never asked";
        // The alert can only follow the opener's answer, so pending work is finished before the
        // dialogs are read.
        settle();
        EXPECT_EQ(opener.opened, std::vector<QString>{terms->address().toString()});
        std::vector<QString> alerts;
        for (QWidget* dialog : quillmere::PageHost::of(account)->dialogs()) {
            // Dialogs of other kinds are passed over; only the texts of alert messages are
            // collected.
            if (auto* message = qobject_cast<AlertMessageDialog*>(dialog)) {
                alerts.push_back(message->messageLabel()->text());
            }
        }
        const std::vector<QString> expected =
            opens ? std::vector<QString>{}
                  : std::vector<QString>{"No application was found to open the page "
                                         + terms->address().toString()};
        EXPECT_EQ(alerts, expected);
        // The host is found through the page, so it is deleted while the page still exists. Its
        // alert would otherwise still be counted in a later round.
        delete quillmere::PageHost::of(account);
        delete account;
    }
}

TEST_F(DeviceUserAccountTest, TheMenuSignsOutOrChangesTheEnvironmentInThisOrder) {
    DeviceUserAccount* account = open();
    UserMenuList* menu = account->findChild<UserInfoWidget*>()->menu();
    // The entries are built straight from the menu's default actions, so the test can run them
    // without opening the menu.
    const std::vector<PullDownMenuEntry> entries =
        UserMenuList::entries(UserMenuList::defaultActions(menu));
    // Guards the two index accesses below. std::get throws if an entry is not a plain menu item,
    // which also fails the test.
    ASSERT_EQ(entries.size(), 2u);
    const auto& signOut = std::get<PullDownMenuItem>(entries[0]);
    const auto& change = std::get<PullDownMenuItem>(entries[1]);
    EXPECT_EQ(signOut.title, QStringLiteral("Sign out"));
    EXPECT_EQ(change.title, QStringLiteral("Change environment"));

    signOut.onTap();
    settle();
    // One tap sends exactly one event, and the assertion makes the access to the first one valid.
    ASSERT_EQ(signIn_->events.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<AuthenticationLogoutRequested>(signIn_->events[0]));

    change.onTap();
    // The router's location starts with a slash, which the route constant does not have.
    EXPECT_EQ(router_->location(), QLatin1Char('/') + AppRoutes::kErpInstanceListScreen);
}

TEST_F(DeviceUserAccountTest, TheDemonstrationFormChoiceOutlivesTheTab) {
    initBuild(QStringLiteral("Tarnwell.DEV"), QStringLiteral("1.0.46+46"));
    DeviceUserAccount* first = open();
    auto* section = first->findChild<TestOptionSection*>();
    EXPECT_EQ(section->formDemoOption()->currentText(), QStringLiteral("location_signature_photo"));
    EXPECT_EQ(section->formDemoOption()->count(), 20);
    // Index 2 is the form named demo_form, as the second page confirms below.
    section->formDemoOption()->setCurrentIndex(2);
    // Qt sends textActivated only when a user picks an entry, not when code sets the index, so the
    // test sends it to stand for that choice.
    emit section->formDemoOption()->textActivated(section->formDemoOption()->currentText());
    // The first page is gone before the second is made, so the choice cannot come from a widget
    // that still exists.
    delete first;

    DeviceUserAccount* second = open();
    section = second->findChild<TestOptionSection*>();
    EXPECT_EQ(section->formDemoOption()->currentText(), QStringLiteral("demo_form"));
    QStringList requested;
    QObject::connect(section, &TestOptionSection::formDemoRequested,
                     [&](const QString& name) { requested << name; });
    // The button passes on the remembered name although nothing was picked on this second page.
    QTest::mouseClick(section->formDemoButton(), Qt::LeftButton);
    EXPECT_EQ(requested, QStringList{QStringLiteral("demo_form")});
}

// The mock switch is the shared notifier's: the checkbox sets and clears it, and shows what
// another view set.
TEST_F(DeviceUserAccountTest, TheMockPropertyCheckboxSetsAndClearsTheSharedSwitch) {
    initBuild(QStringLiteral("Tarnwell.DEV"), QStringLiteral("1.0.46+46"));
    DeviceUserAccount* account = open();
    auto* section = account->findChild<TestOptionSection*>();
    QCheckBox* checkbox = section->mockPropertyDataDownloadError();
    // In the box from top to bottom: the demonstration forms, force-sync, the mock switch.
    const auto top = [section](const QWidget* view) {
        // The views may have different parents, so their positions are converted to the section's
        // coordinates before they are compared.
        return view->mapTo(section, QPoint(0, 0)).y();
    };
    EXPECT_LT(top(section->formDemoButton()), top(section->forceSync()));
    EXPECT_LT(top(section->forceSync()), top(checkbox));
    EXPECT_EQ(checkbox->text(), QStringLiteral("Mock Property Data Download Error"));
    EXPECT_FALSE(checkbox->isChecked());
    int notified = 0;
    // Counts every change the notifier announces, whether it comes from the checkbox or from
    // elsewhere.
    QObject::connect(mockCrash_.get(), &MockCrashSyncNotifier::changed, [&] { ++notified; });

    // Clicks near the left edge, where the box is drawn. The default position is the middle of the
    // widget, which can lie beyond the label when the layout stretches the checkbox.
    QTest::mouseClick(checkbox, Qt::LeftButton, {}, QPoint(8, checkbox->height() / 2));
    EXPECT_TRUE(mockCrash_->mockPropertyDataDownloadError());
    QTest::mouseClick(checkbox, Qt::LeftButton, {}, QPoint(8, checkbox->height() / 2));
    EXPECT_FALSE(mockCrash_->mockPropertyDataDownloadError());
    // Each click announced one change: one for setting the switch, one for clearing it.
    EXPECT_EQ(notified, 2);

    // Stands for another view changing the switch; the checkbox has to follow without being
    // clicked.
    mockCrash_->setMockPropertyDataDownloadError(true);
    EXPECT_TRUE(checkbox->isChecked());
    EXPECT_EQ(notified, 3) << "showing the value does not set it again";
    // The switch is still on and no further change is announced, so the next page can only show it
    // by reading the notifier when it is built.
    delete account;

    // A new tab shows the switch as it stands.
    EXPECT_TRUE(
        open()->findChild<TestOptionSection*>()->mockPropertyDataDownloadError()->isChecked());
}

}  // namespace
}  // namespace tarnwell
