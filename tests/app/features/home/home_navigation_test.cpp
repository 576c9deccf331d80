/*
 * Drives the home screen through real clicks on its menu bar buttons and through states set on the
 * menu bar's holder, then checks which tab screen is shown, which analytics events are logged and
 * in what order things happen. The fixture registers the services the tabs use, and open() then
 * builds the home inside a plain window. Job list resets and tab selections go into one shared
 * log, which makes their order visible. Two further groups need no home: one measures the contrast
 * of the bar's labels in a rendered image, the other checks how the bar's state holder is
 * registered.
 */
#include "features/home/presentation/home_navigation.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoroSignal>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "core/features/app_menu_bar/domain/i_job_list_state_resetter.h"
#include "core/features/app_menu_bar/domain/i_map_layer_visibility_updater.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_data_management_state.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_job_list_sate.h"
#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_map_state.h"
#include "core/features/app_menu_bar/presentation/widgets/app_menu_bar.h"
#include "core/features/app_menu_bar/presentation/widgets/menu_bar_button.h"
#include "core/features/app_menu_bar/presentation/widgets/mobile_menu_bar_button.h"
#include "core/features/app_menu_bar/presentation/widgets/tablet_menu_bar_button.h"
#include "core/presentation/screens/placeholder_screen.h"
#include "core/presentation/support/shell_fixture.h"
#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_cubit.h"
#include "features/job/presentation/screens/device_job_list.h"
#include "features/map/presentation/map_screen_fixture.h"
#include "service_locator_functions.h"
#include "text_contrast.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using testing::LoggedEvent;

// Notes when the job list was reset, with the tab selected at that moment.
class RecordingResetter final : public IJobListStateResetter {
public:
    // Writes to the fixture's own log, where selections land too. The entry is just "reset"; its
    // place among the "select" entries tells which tab came first.
    explicit RecordingResetter(std::vector<std::string>& log) : log_(log) {}
    void resetJobListStates(QWidget*) override { log_.push_back("reset"); }

private:
    std::vector<std::string>& log_;
};

// Holds the layer update until the test lets it finish.
class HeldLayerUpdater final : public IMapLayerVisibilityUpdater {
public:
    [[nodiscard]] QCoro::Task<void> setMapLayerVisibility() override {
        // Counted before the wait, so a test can see that the update was asked for while it is
        // still pending.
        ++calls;
        // Resumes at the timer's next timeout. As nothing here starts the timer, the task stays
        // suspended until the test does.
        co_await qCoro(&release, &QTimer::timeout);
    }
    int calls = 0;
    QTimer release;
};

class HomeNavigationTest : public testing::ShellTest {
protected:
    void SetUp() override {
        // The base goes first, and all services are registered here, before any test calls open()
        // and builds the screens that use them.
        ShellTest::SetUp();
        sl().registerSingleton<IJobListStateResetter>(std::make_shared<RecordingResetter>(log_));
        // The data tab's driver; nothing here starts a run.
        sl().registerFactory<DataSynchronisationManagementCubit>([] {
            return std::make_shared<DataSynchronisationManagementCubit>(
                ManualSynchronisationOperations{});
        });
        // The map tab's screen and its layers.
        testing::registerMapScreenServices(testing::MapScreenServices{
            .analytics = nullptr,
            .notifier = std::make_shared<MapDetailsStateNotifier>(),
            .jobs = std::make_shared<testing::FakeJobService>(),
            .jobMapLayer = std::make_shared<JobMapLayerViewModel>(),
            .jobVisibility = std::make_shared<JobLayerVisibilityNotifier>()});
        recordSelections();
    }
    void TearDown() override {
        // The map tab's start-up keeps the layer service it used.
        MapLayerHelper::reset();
        ShellTest::TearDown();
    }

    void recordSelections() {
        // The window is the connection's context, so the connection ends with it. The option is
        // read when the signal arrives, which logs the newly selected tab, such as "select
        // userAccount".
        QObject::connect(menuBar_.get(), &StateHolderBase::stateChanged, &window_, [this] {
            log_.push_back("select " + screenNameOf(menuBar_->state().option()).toStdString());
        });
    }

    // Builds the home at the given size, shows it and lets pending work settle. The window is its
    // parent and deletes it, so home_ is a plain pointer. Call it after registering services that
    // the test wants to replace.
    HomeNavigation& open(QSize size) {
        window_.resize(size);
        home_ = new HomeNavigation({}, &window_);
        home_->resize(size);
        window_.show();
        settle();
        return *home_;
    }

    // Tells the tab by the type of its screen: the job list and the map have their own classes,
    // and a placeholder gives its title. Another kind of screen, or none, gives an empty string.
    QString tabTitle() const {
        if (qobject_cast<DeviceJobList*>(home_->tabScreen()) != nullptr) {
            return QStringLiteral("Jobs");
        }
        if (qobject_cast<MapScreen*>(home_->tabScreen()) != nullptr) {
            return QStringLiteral("Map");
        }
        auto* screen = dynamic_cast<PlaceholderScreen*>(home_->tabScreen());
        return screen ? screen->title() : QString();
    }

    // The object name carries the button family, whether the tab is selected, and the tab, as in
    // "TabletActiveMapButton". A null result therefore also tells that a button is not in that
    // state.
    MenuBarButton* button(const char* name) const {
        return home_->findChild<MenuBarButton*>(QString::fromLatin1(name));
    }

    void tap(const char* name) {
        MenuBarButton* target = button(name);
        // A failed ASSERT here leaves tap() alone; the calling test runs on with its next line.
        ASSERT_NE(target, nullptr) << name;
        QTest::mouseClick(target, Qt::LeftButton);
        settle();
    }

    QWidget window_;
    // Null until open() is called.
    HomeNavigation* home_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(HomeNavigationTest, OpensAtTheJobListWithItsButtonActive) {
    open(QSize(1000, 700));
    EXPECT_EQ(tabTitle(), QStringLiteral("Jobs"));
    MenuBarButton* jobs = button("TabletActiveJobListButton");
    ASSERT_NE(jobs, nullptr);
    EXPECT_TRUE(jobs->isActive());
    EXPECT_EQ(jobs->labelColor(), QColor(0x78, 0x27, 0xFF));
    QStringList labels;
    // Children are found in the order they were added, so the list checks the order of the tabs as
    // well as their labels.
    for (const MenuBarButton* each : home_->findChildren<MenuBarButton*>()) {
        labels << each->text();
    }
    EXPECT_EQ(labels, (QStringList{"Jobs", "Map", "Data", "Account"}));
    EXPECT_EQ(HomeNavigation::globalKey()->window(), &window_);
}

TEST_F(HomeNavigationTest, TabChangesReplaceTheTabScreenAndLogTheirEvents) {
    open(QSize(1000, 700));
    // Sets the screen that the first event below names as the previous one.
    ScreenTracker::reset(QStringLiteral("jobList"), QString());
    // A QPointer turns null when its widget is deleted, which is how the disposal is checked after
    // the tap.
    QPointer<QWidget> jobs = home_->tabScreen();

    tap("TabletInactiveMapButton");
    EXPECT_EQ(tabTitle(), QStringLiteral("Map"));
    EXPECT_TRUE(jobs.isNull()) << "the previous tab screen is disposed";
    tap("TabletInactiveDataManagementButton");
    QPointer<QWidget> data = home_->tabScreen();
    // The selected tab again: logged again, the screen stays.
    tap("TabletActiveDataManagementButton");
    EXPECT_EQ(home_->tabScreen(), data.data());
    tap("TabletInactiveAccountButton");
    // The name has "Action" in it, unlike the active tablet button and the phone's. It has to
    // match exactly, or tap() finds nothing.
    tap("TabletInactiveJobListActionButton");

    // Each entry holds the event, the current screen and the previous one. The second tap on the
    // data tab thus has dataManagement in both places, and the account event after it still names
    // dataManagement as previous.
    const std::vector<LoggedEvent> expected = {
        {"view_map", "map", "jobList"},
        // The map screen's follow decision, logged at each new map screen.
        {"track_currentLocation", "map", "jobList"},
        {"view_dataSync", "dataManagement", "map"},
        {"view_dataSync", "dataManagement", "dataManagement"},
        {"view_userSettings", "userAccount", "dataManagement"},
        {"view_jobList", "jobList", "userAccount"},
    };
    EXPECT_EQ(analytics_->events, expected);
    EXPECT_EQ(tabTitle(), QStringLiteral("Jobs"));
}

TEST_F(HomeNavigationTest, TheAccountButtonResetsTheJobListAfterOnTabletsAndBeforeOnPhones) {
    open(QSize(1000, 700));
    tap("TabletInactiveAccountButton");
    EXPECT_EQ(log_, (std::vector<std::string>{"select userAccount", "reset"}));

    log_.clear();
    // Leaves the account tab, so that its button is inactive again and can be tapped by that name
    // on the phone layout.
    menuBar_->menuBarStateChanged(AppMenuBarDataManagementState());
    window_.resize(500, 900);
    settle();
    // Drops the entry of the move to the data tab, leaving just what the tap logs.
    log_.clear();
    tap("MobileInactiveAccountButton");
    EXPECT_EQ(log_, (std::vector<std::string>{"reset", "select userAccount"}));

    log_.clear();
    tap("MobileInactiveJobListButton");
    EXPECT_EQ(log_, (std::vector<std::string>{"reset", "select jobList"}));
}

TEST_F(HomeNavigationTest, TheMapTabOpensOnlyOnceTheLayersAreUpdated) {
    auto updater = std::make_shared<HeldLayerUpdater>();
    // One timeout is enough to let the update finish; without this the timer would keep firing.
    updater->release.setSingleShot(true);
    // Has to be registered before the tap on the map button, which is what asks for the update.
    sl().registerSingleton<IMapLayerVisibilityUpdater>(updater);
    open(QSize(1000, 700));
    tap("TabletInactiveMapButton");
    EXPECT_EQ(updater->calls, 1);
    EXPECT_EQ(tabTitle(), QStringLiteral("Jobs")) << "still waiting for the layers";

    // A zero timer fires on the next pass of the event loop, so the map cannot be open yet on
    // return and the test has to wait for it.
    updater->release.start(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabTitle() == QStringLiteral("Map"); },
                                tarnwell::testing::remainingTestWaitMs()));
}

TEST_F(HomeNavigationTest, ShrinkingTheWindowSwapsTheButtonFamilyAndKeepsTheTab) {
    open(QSize(1000, 700));
    tap("TabletInactiveMapButton");
    ASSERT_NE(button("TabletActiveMapButton"), nullptr);

    // The width stays at 1000 and just the height falls, from 700 to 549, so the phone buttons
    // show that a low window counts as small however wide it is.
    window_.resize(1000, 549);
    settle();
    EXPECT_EQ(tabTitle(), QStringLiteral("Map"));
    // findChild also finds hidden widgets, so null means that the tablet button is gone and not
    // merely hidden.
    EXPECT_EQ(button("TabletActiveMapButton"), nullptr);
    ASSERT_NE(button("MobileActiveMapButton"), nullptr);
    EXPECT_EQ(button("MobileActiveMapButton")->width(), MobileMenuBarButton::kWidth);

    window_.resize(1000, 700);
    settle();
    ASSERT_NE(button("TabletActiveMapButton"), nullptr);
    EXPECT_EQ(button("TabletActiveMapButton")->width(), TabletMenuBarButton::kWidth);
}

TEST_F(HomeNavigationTest, TheBarsSideMarginsAreAShareOfTheWindowsWidth) {
    struct Case {
        QSize window;
        double share;
    };
    // The share depends on the shape and size of the window: 500 wide gives a margin of 40, 1000
    // wide in landscape 120, and 700 wide in portrait 70.
    for (const Case& test :
         std::vector<Case>{{{500, 900}, 0.08}, {{1000, 700}, 0.12}, {{700, 1000}, 0.10}}) {
        window_.resize(test.window);
        // The home is built in the first round alone. Later rounds resize the living one, so they
        // also check that the margins follow the window.
        if (home_ == nullptr) {
            open(test.window);
        }
        settle();
        auto* bar = home_->findChild<AppMenuBar*>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(AppMenuBar::sideMarginShare(bar), test.share);
        ASSERT_NE(bar->content(), nullptr);
        EXPECT_EQ(bar->content()->layout()->contentsMargins().left(),
                  qRound(test.window.width() * test.share));
    }
}

TEST_F(HomeNavigationTest, TextIsSelectableAndItsMenuHasNoSelectAll) {
    open(QSize(1000, 700));
    // A tab screen's text: the data tab's, the map tab having none outside its buttons.
    menuBar_->menuBarStateChanged(AppMenuBarDataManagementState());
    settle();
    QLabel* title = nullptr;
    for (QLabel* label : home_->tabScreen()->findChildren<QLabel*>()) {
        // Takes the first label with text that does not sit directly in a button, as a button's
        // label has to leave the press to the button.
        if (title == nullptr && !label->text().isEmpty()
            && qobject_cast<QAbstractButton*>(label->parentWidget()) == nullptr) {
            title = label;
        }
    }
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    EXPECT_EQ(title->contextMenuPolicy(), Qt::CustomContextMenu);
    // Raises the menu by its signal, with no right click needed. The menu is then found as a child
    // of the label.
    emit title->customContextMenuRequested(QPoint(1, 1));
    auto* menu = title->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        entries << action->text();
    }
    EXPECT_EQ(entries, QStringList{"Copy"});
    menu->close();
}

// No home is opened here; the holder alone is driven. The first selection equals the initial state
// and is still emitted, the second is not, yet both log view_jobList: one change, two events.
TEST_F(HomeNavigationTest, TheFirstSelectionOfTheInitialTabStillBuildsItAgain) {
    int changes = 0;
    QObject::connect(menuBar_.get(), &StateHolderBase::stateChanged, [&changes] { ++changes; });
    menuBar_->menuBarStateChanged(AppMenuBarJobListSate());
    menuBar_->menuBarStateChanged(AppMenuBarJobListSate());
    EXPECT_EQ(changes, 1) << "once emitted, an equal state changes nothing";
    EXPECT_EQ(analytics_->names(), (std::vector<QString>{"view_jobList", "view_jobList"}));
}

}  // namespace
}  // namespace tarnwell

namespace tarnwell {
namespace {

// Where a tab button writes its label: below its icon on a phone, right of it on a tablet.
QRect labelArea(const MenuBarButton& button, const QWidget& window) {
    const QRect box(button.mapTo(&window, QPoint(0, 0)), button.size());
    const QFontMetrics metrics(button.font());
    if (qobject_cast<const MobileMenuBarButton*>(&button)) {
        // Keeps the bottom strip, one text line plus 6 pixels high. In a box 60 high with a line
        // of 16, the top moves down by 38 and 22 remain.
        return box.adjusted(0, box.height() - metrics.height() - 6, 0, 0);
    }
    const int textWidth = metrics.horizontalAdvance(button.text());
    // Icon, gap of 4 and text are centred as one group, and this is where the text starts in it.
    // With a width of 120, an icon of 24 and a text of 40, the group starts at 26 and the text at
    // 26 + 28 = 54, which is (120 + 24 + 4 - 40) / 2.
    const int left = (box.width() + MenuBarButton::kIconSize + 4 - textWidth) / 2;
    return QRect(box.left() + left, box.top(), textWidth, box.height());
}

// Over the map the bar has the basemap behind it: the satellite tiles' grey-blue and green.
TEST(AppMenuBarLookTest, TheLabelsKeepTheirContrastOverASatelliteBasemap) {
    for (const QSize size : {QSize(412, 860), QSize(800, 1200), QSize(1280, 720)}) {
        for (const QColor tile : {QColor(0x5B, 0x74, 0x91), QColor(0x6C, 0x8F, 0x5B)}) {
            QWidget map;
            map.setAutoFillBackground(true);
            QPalette ground = map.palette();
            ground.setColor(QPalette::Window, tile);
            map.setPalette(ground);
            auto* column = new QVBoxLayout(&map);
            // The stretch takes the free height and pushes the bar to the bottom edge.
            column->addStretch(1);
            column->addWidget(new AppMenuBar(AppMenuBarMenuOption::map));
            map.resize(size);
            map.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
            QCoreApplication::processEvents();
            const QImage shown = map.grab().toImage();
            const auto buttons = map.findChildren<MenuBarButton*>();
            // Stops the test if buttons are missing; otherwise the loop below could pass without
            // measuring anything.
            ASSERT_EQ(buttons.size(), 4);
            for (const MenuBarButton* button : buttons) {
                // Measures the label's own area, so the icon's colour does not count as ink.
                const testing::InkOnGround seen =
                    testing::inkOnGround(shown, labelArea(*button, map));
                EXPECT_GE(seen.ratio, 3.0) << button->text().toStdString() << " at " << size.width()
                                           << "x" << size.height() << ": " << seen;
            }
        }
    }
}

TEST(AppMenuBarRegistrationTest, MakesTheHolderAtOnceWithTheAnalyticsServiceAtTheJobList) {
    // This test has no fixture, so it empties the locator itself, here and at the end, to keep
    // services from passing between tests.
    sl().reset();
    auto analytics = std::make_shared<testing::FakeAnalyticsService>();
    // Registered before the menu bar's services, because the holder is made during that call and
    // takes the analytics service then.
    sl().registerSingleton<IAnalyticsService>(analytics);
    injectAppMenuBarServiceLocator();
    const std::shared_ptr<AppMenuBarCubit> cubit = sl().get<AppMenuBarCubit>();
    EXPECT_EQ(cubit, sl().get<AppMenuBarCubit>());
    EXPECT_EQ(cubit->state(), AppMenuBarJobListSate());
    cubit->menuBarStateChanged(AppMenuBarDataManagementState());
    // Just the one event: starting at the job list logs nothing.
    EXPECT_EQ(analytics->names(), std::vector<QString>{"view_dataSync"});
    sl().reset();
}

}  // namespace
}  // namespace tarnwell
