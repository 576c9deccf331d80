// Renders the shell's screens in the three device variants into PNG files for review.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_data_management_state.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_job_list_sate.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_map_state.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_user_profile_state.h"
#include "core/presentation/app/app.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/support/shell_fixture.h"
#include "core/presentation/theme/app_fonts.h"
#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_cubit.h"
#include "features/login/support/sign_in_road_fakes.h"
#include "root_state_holders.h"

namespace tarnwell {
namespace {

// Draws the whole App with the fixture's fake services and saves one PNG for each screen and
// device variant. The pictures are checked only for not being blank; their looks are left to
// whoever opens them.
class ShellScreenshotsTest : public testing::ShellTest {
protected:
    // Runs once before the suite's tests, since fonts and assets are set for the whole process.
    // The folder is made here because QImage::save does not create missing directories.
    static void SetUpTestSuite() {
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }

    void SetUp() override {
        // The base clears the locator, so a factory registered before this call would be lost.
        ShellTest::SetUp();
        // The data tab's driver, which shows its selection page; nothing here starts a run.
        sl().registerFactory<DataSynchronisationManagementCubit>([] {
            return std::make_shared<DataSynchronisationManagementCubit>(
                ManualSynchronisationOperations{});
        });
    }

    // Saves what the root view shows now and checks that it holds a picture, not one colour.
    void capture(App& app, const QString& name) {
        // Pending events and deletions are handled first, so that the grab shows the page just
        // navigated to and not the one it replaces.
        settle();
        const QImage image = app.grab().toImage();
        // A failed ASSERT returns from this helper only; the calling test goes on to its next
        // picture.
        ASSERT_FALSE(image.isNull());
        const QString file = QDir(QStringLiteral(TARNWELL_SCREENSHOT_DIR)).filePath(name + ".png");
        ASSERT_TRUE(image.save(file)) << file.toStdString();
        int differing = 0;
        // Each pixel is compared with the top left one. A single differing pixel passes, while an
        // evenly white image counts 0 and fails.
        const QRgb corner = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                differing += image.pixel(x, y) != corner ? 1 : 0;
            }
        }
        EXPECT_GT(differing, 0) << name.toStdString() << " is blank";
    }

    // The root's holders and a signed-out sign-in holder, which the welcome screen reads.
    void provideHolders(TopLevelBlocs& blocs) {
        provideRootStateHolders(blocs);
        blocs.provide<AuthenticationStateHolder>(signIn_);
    }

    // Shared by the App of each variant, so it lives in the fixture and outlasts them.
    std::shared_ptr<testing::FakeAuthenticationStateHolder> signIn_ =
        std::make_shared<testing::FakeAuthenticationStateHolder>();
};

TEST_F(ShellScreenshotsTest, WelcomeHomeTabsAndNoAccessInEveryVariant) {
    const std::vector<std::pair<const char*, AppMenuBarState>> tabs = {
        {"jobs", AppMenuBarJobListSate()},
        {"map", AppMenuBarMapState()},
        {"data", AppMenuBarDataManagementState()},
        {"account", AppMenuBarUserProfileState()}};
    // Each variant gets a fresh App and six pictures, 18 files in all, with names such as
    // home_map_tablet_portrait.png.
    for (const testing::ScreenshotVariant& variant : testing::kScreenshotVariants) {
        const QString suffix = QLatin1Char('_') + QString::fromLatin1(variant.name);
        App app([this](TopLevelBlocs& blocs) { provideHolders(blocs); });
        app.resize(variant.size);
        app.show();
        capture(app, QStringLiteral("welcome") + suffix);

        app.router()->goNamed(AppRoutes::kHomeNavigation);
        for (const auto& [tab, state] : tabs) {
            menuBar_->menuBarStateChanged(state);
            capture(app, QStringLiteral("home_") + QString::fromLatin1(tab) + suffix);
        }
        // The menu bar's holder belongs to the fixture and outlives this App. Without going back
        // to the job list, the next variant would start with the account tab selected.
        menuBar_->menuBarStateChanged(AppMenuBarJobListSate());

        app.router()->goNamed(AppRoutes::kOopsScreen);
        capture(app, QStringLiteral("no_access") + suffix);
    }
}

}  // namespace
}  // namespace tarnwell
