/*
 * Puts the full-screen job location map on show for tests and collects the detail pages it hands
 * out. SetUp fills the service locator, the state manager registry and the static drawer and
 * page-stack state. A test then calls showScreen, which builds a root widget with the drawer and
 * window holders, navigates the router to the map and waits for its first content. From then on
 * each detailsLoaded signal appends a page to a shared list, which waitForPage reads by position.
 * TearDown removes the widgets before it clears the static state they rely on.
 */
#pragma once

#include <QVBoxLayout>
#include <memory>

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_cubit.h"
#include "core/presentation/assets/app_assets.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/job_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/location_details_state_manager.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/job/presentation/fake_job_service.h"
#include "features/job/presentation/widgets/job_details_root_container.h"
#include "features/job_location/presentation/pages/job_location_details_map.h"
#include "features/location_feature/location/presentation/widgets/location_details_root_container.h"
#include "job_location_map_fixture.h"
#include "quillmere/src/core/i_geolocation.h"
#include "quillmere/src/core/i_position_stream.h"
#include "test_deadline.h"

namespace tarnwell::testing {

// A device whose last known position the test sets; its stream never moves.
class DetailsMapGeolocation final : public quillmere::IGeolocation {
public:
    [[nodiscard]] QCoro::Task<bool> isLocationServiceEnabled() override { co_return true; }
    [[nodiscard]] QCoro::Task<std::optional<quillmere::Position>> getLastKnownPosition() override {
        // Counted even when no position is set, so a test can tell that a request arrived although
        // the camera gives no sign of it.
        ++lastKnownRequests;
        std::optional<quillmere::Position> known = lastKnown;
        co_return known;
    }
    [[nodiscard]] QCoro::Task<quillmere::Position> getCurrentPosition(
        quillmere::LocationAccuracy, std::chrono::milliseconds) override {
        // With no position set this gives a default Position, whereas getLastKnownPosition gives
        // an empty optional.
        co_return lastKnown.value_or(quillmere::Position{});
    }
    std::unique_ptr<quillmere::IPositionStream> positionStream(
        quillmere::LocationSettings) override {
        return std::make_unique<quillmere::IPositionStream>();
    }

    // Read afresh on each request, so a test can change it between two presses of the follow
    // button.
    std::optional<quillmere::Position> lastKnown;
    int lastKnownRequests = 0;
};

// The full-screen map of the sample job, opened through the real route table in a frameless
// root of a device's size that provides the drawer and window holders, with real location
// pages, the job list's holder over a job service of the test's, and a device of the test's.
class JobLocationDetailsMapTest : public JobLocationMapTest {
public:
    // Public because the parameter lists at namespace scope name it, outside any derived fixture.
    static inline const QString kEditKey = QStringLiteral(R"({"FormKey":"rfc","FormId":4})");

protected:
    explicit JobLocationDetailsMapTest(QString mapsEndpoint = QStringLiteral("http://127.0.0.1:9"))
        : JobLocationMapTest(std::move(mapsEndpoint)) {}

    // The registry, the drawer state and the page stacks are static and outlive a test, so they
    // are reset here as well as in TearDown.
    void SetUp() override {
        JobLocationMapTest::SetUp();
        AppAssets::setFolder(QStringLiteral(TARNWELL_ASSETS_DIR));
        registerJobLocationPageReads();
        sl().registerLazySingleton<DrawerHeightNotifier>(
            [] { return std::make_shared<DrawerHeightNotifier>(); });
        // A virtual call: by the time SetUp runs the object is fully built, so a derived fixture's
        // override takes effect.
        registerGeolocation();
        // The same object as the member, so tests can read from jobList what the code under test
        // changes through the locator.
        sl().registerSingleton<JobListCubit>(jobList);
        // What the home screen that the back button opens reads.
        sl().registerSingleton<AppMenuBarCubit>(std::make_shared<AppMenuBarCubit>(analytics));
        DetailsWidgetStateManagerRegistry::reset();
        // Managers are registered by container type: location pages go to locationPages and job
        // pages to jobPages, which tests then ask whether a window or drawer is active.
        DetailsWidgetStateManagerRegistry::registerStateManager<LocationDetailsRootContainer>(
            locationPages);
        DetailsWidgetStateManagerRegistry::registerStateManager<JobDetailsRootContainer>(jobPages);
        DrawerWidget::setCurrentDrawerState(DrawerInitialState());
        IDetailsWidget::clearAllRootContainerStack();
        jobs->jobs = {sampleJob()};
    }

    // The widgets go first, while the holders and registrations they use still exist; the static
    // state follows and the base comes last.
    void TearDown() override {
        root.reset();
        // processEvents does not deliver deferred deletions when no event loop runs, so they are
        // sent explicitly. Several turns are taken because handling one event can post another.
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        IDetailsWidget::clearAllRootContainerStack();
        DetailsWidgetStateManagerRegistry::reset();
        DrawerWidget::setCurrentDrawerState(DrawerInitialState());
        AppAssets::setFolder(QString());
        JobLocationMapTest::TearDown();
    }

    // The device's position: the test's own by default.
    virtual void registerGeolocation() {
        sl().registerSingleton<quillmere::IGeolocation>(geolocation);
    }

    // Passing std::nullopt clears the key, whatever the sample job holds.
    static JobModel jobWithKey(std::optional<QString> key) {
        JobModel job = sampleJob();
        job.editLocationSharedDefinitionKey = std::move(key);
        return job;
    }

    // The screen through its route, once its first content is drawn.
    JobLocationDetailsMap* showScreen(QSize size, JobModel job = sampleJob(),
                                      JobLocationsModel locations = sampleJobLocations()) {
        // Assigning a new root destroys the previous one with its children, so a test may call
        // showScreen again for another size; pointers to the earlier screen are then dangling.
        root = std::make_unique<QWidget>();
        root->setWindowFlag(Qt::FramelessWindowHint);
        root->setGeometry(QRect(QPoint(0, 0), size));
        // The holders are provided before goNamed builds the page that looks them up.
        auto* blocs = new TopLevelBlocs(root.get());
        blocs->provide<DrawerBloc>(drawerBloc);
        blocs->provide<WindowCubit>(windowCubit);
        blocs->provide<AppMenuBarCubit>();
        auto* layout = new QVBoxLayout(root.get());
        // Without margins the page fills the root exactly, which the tests' pixel positions count
        // on.
        layout->setContentsMargins(0, 0, 0, 0);
        router = new AppRouter(root.get());
        layout->addWidget(router);
        root->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(root.get(), remainingTestWaitMs()));
        router->goNamed(AppRoutes::kJobLocationDetailsMapScreen,
                        JobLocationDetailsArgs{std::move(locations), std::move(job)});
        // Read without a wait: the page must be in place when goNamed returns.
        auto* screen = qobject_cast<JobLocationDetailsMap*>(router->currentPage());
        EXPECT_NE(screen, nullptr);
        // ASSERT macros cannot be used in a function that returns a value, so the null case is
        // left by hand.
        if (screen == nullptr) {
            return nullptr;
        }
        // Attached before the event loop turns again, so content shown from a later turn is
        // counted.
        shown = std::make_unique<QSignalSpy>(screen->map(), &JobLocationMap::contentShown);
        QObject::connect(
            screen, &JobLocationDetailsMap::detailsLoaded,
            [this](std::shared_ptr<RootContainer> page) { pages.push_back(std::move(page)); });
        EXPECT_TRUE(QTest::qWaitFor([this] { return shown->count() >= 1; }, remainingTestWaitMs()));
        settleCamera(*screen->map());
        return screen;
    }

    // The drawn record of a stored location.
    static TappableLocation storedOf(JobLocationDetailsMap& screen, std::int64_t id) {
        for (const TappableLocation& location : screen.map()->tappableLocations()) {
            if (std::holds_alternative<std::shared_ptr<const MapLocationModel>>(location)
                && idOf(location) == id) {
                return location;
            }
        }
        // ADD_FAILURE does not leave the function, so the caller goes on with a null record.
        ADD_FAILURE() << "no stored record " << id;
        return std::shared_ptr<const MapLocationModel>();
    }

    // The page handed to the host by the latest load after `count` loads.
    std::shared_ptr<LocationDetailsRootContainer> waitForPage(int count = 1) {
        EXPECT_TRUE(QTest::qWaitFor([this, count] { return int(pages.size()) >= count; },
                                    remainingTestWaitMs()));
        if (int(pages.size()) < count) {
            return nullptr;
        }
        // The count starts at 1: waitForPage(2) gives pages[1], even if a third page has come. The
        // result is null if that page is not a location page.
        return std::dynamic_pointer_cast<LocationDetailsRootContainer>(pages[count - 1]);
    }

    std::shared_ptr<DetailsMapGeolocation> geolocation = std::make_shared<DetailsMapGeolocation>();
    std::shared_ptr<FakeJobService> jobs = std::make_shared<FakeJobService>();
    // Built from jobs, so it must stay declared after it.
    std::shared_ptr<JobListCubit> jobList = std::make_shared<JobListCubit>(jobs);
    std::shared_ptr<DrawerBloc> drawerBloc = std::make_shared<DrawerBloc>();
    std::shared_ptr<WindowCubit> windowCubit = std::make_shared<WindowCubit>();
    std::shared_ptr<LocationDetailsStateManager> locationPages =
        std::make_shared<LocationDetailsStateManager>();
    std::shared_ptr<JobDetailsWidgetStateManager> jobPages =
        std::make_shared<JobDetailsWidgetStateManager>();
    std::unique_ptr<QWidget> root;
    // Not owned here: it is a child of root and goes when root is reset or replaced.
    AppRouter* router = nullptr;
    // Every page handed to a host, in order.
    std::vector<std::shared_ptr<RootContainer>> pages;
};

}  // namespace tarnwell::testing
