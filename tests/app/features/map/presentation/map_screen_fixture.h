#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QPromise>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "core/data/datasource/remote/rest_api.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/widgets/details_widget/job_details_widget_state_manager.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/health_and_safety/health_and_safety_layer_samples.h"
#include "features/job/presentation/fake_job_service.h"
#include "features/job/presentation/notifier/job_layer_visibility_notifier.h"
#include "features/job/presentation/widgets/job_title_root_container.h"
#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/domain/job_map_layer_view_model.h"
#include "features/map/features/layers/presentation/bloc/health_and_safety_bloc.h"
#include "features/map/presentation/cubit/job_selection_cubit.h"
#include "features/map/presentation/pages/map_screen.h"
#include "features/map/presentation/utils/map_layer_helper.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "quillmere/src/core/i_geolocation.h"
#include "quillmere/src/core/i_permissions.h"
#include "service_locator_functions.h"
#include "support/app_fonts_once.h"
#include "support/stepped_frame_clock.h"
#include "support/stored_registration.h"
#include "wait_until.h"

namespace tarnwell::testing {

// A geolocation service with a last known position the test sets (none: nothing known), or
// holds until it answers.
class ScriptedMapGeolocation final : public quillmere::IGeolocation {
public:
    [[nodiscard]] QCoro::Task<bool> isLocationServiceEnabled() override { co_return true; }
    [[nodiscard]] QCoro::Task<std::optional<quillmere::Position>> getLastKnownPosition() override {
        ++lastKnownAsked;
        if (held) {
            auto promise = std::make_shared<QPromise<std::optional<quillmere::Position>>>();
            promise->start();
            pending.push_back(promise);
            QFuture<std::optional<quillmere::Position>> answer = promise->future();
            const std::optional<quillmere::Position> position = co_await answer;
            co_return position;
        }
        co_return lastKnown;
    }
    [[nodiscard]] QCoro::Task<quillmere::Position> getCurrentPosition(
        quillmere::LocationAccuracy, std::chrono::milliseconds) override {
        throw std::runtime_error("timeout");
    }
    std::unique_ptr<quillmere::IPositionStream> positionStream(
        quillmere::LocationSettings) override {
        return std::make_unique<quillmere::IPositionStream>();
    }
    // Answers every held request with the last known position.
    void releaseAll() {
        for (const auto& promise : pending) {
            promise->addResult(lastKnown);
            promise->finish();
        }
        pending.clear();
    }

    std::optional<quillmere::Position> lastKnown;
    bool held = false;
    int lastKnownAsked = 0;
    std::vector<std::shared_ptr<QPromise<std::optional<quillmere::Position>>>> pending;
};

// Grants at once and counts the requests.
class CountingMapPermissions final : public quillmere::IPermissions {
public:
    [[nodiscard]] QCoro::Task<quillmere::PermissionStatus> check(quillmere::Permission) override {
        co_return quillmere::PermissionStatus::granted;
    }
    [[nodiscard]] QCoro::Task<std::map<quillmere::Permission, quillmere::PermissionStatus>> request(
        std::vector<quillmere::Permission> permissions) override {
        ++requests;
        std::map<quillmere::Permission, quillmere::PermissionStatus> answer;
        for (quillmere::Permission permission : permissions) {
            answer[permission] = quillmere::PermissionStatus::granted;
        }
        co_return answer;
    }
    int requests = 0;
};

// What the map screen's layers take from the locator, as the features register it, with the
// jobs of a fake service. The datasets' services are made with the server's client, which
// nothing here calls. Without a follow-mode registration of its own, the locator gets one.
struct MapScreenServices {
    std::shared_ptr<IAnalyticsService> analytics;
    std::shared_ptr<MapDetailsStateNotifier> notifier;
    std::shared_ptr<FakeJobService> jobs;
    std::shared_ptr<JobMapLayerViewModel> jobMapLayer;
    std::shared_ptr<JobLayerVisibilityNotifier> jobVisibility;
    // The location readers, unless a fixture registered them already.
    bool locationReaders = true;
};

inline void registerMapScreenServices(const MapScreenServices& services) {
    sl().registerSingleton<RestApi<Entity>>(std::make_shared<RestApi<Entity>>(
        std::make_shared<FakeTokenUseCase>(), QStringLiteral("http://127.0.0.1:9")));
    if (!sl().isRegistered<IAnalyticsService>()) {
        sl().registerSingleton<IAnalyticsService>(services.analytics);
    }
    sl().registerSingleton<MapDetailsStateNotifier>(services.notifier);
    sl().registerSingleton<IJobService>(services.jobs);
    sl().registerSingleton<JobMapLayerViewModel>(services.jobMapLayer);
    sl().registerSingleton<JobLayerVisibilityNotifier>(services.jobVisibility);
    sl().registerLazySingleton<JobSelectionCubit>(
        [jobs = services.jobs, layer = services.jobMapLayer] {
            return std::make_shared<JobSelectionCubit>(jobs, layer);
        });
    DetailsWidgetStateManagerRegistry::registerStateManager<JobTitleRootContainer>(
        std::make_shared<JobDetailsWidgetStateManager>());
    services.jobs->selection = services.jobMapLayer.get();
    sl().registerFactory<LocationCubit>([] {
        return std::make_shared<LocationCubit>(std::make_shared<ToggleFollowUserLocationUsecase>());
    });
    injectPropertyServiceLocator();
    injectHealthAndSafetyServiceLocator();
    injectLayerSelectionServiceLocator();
    if (services.locationReaders) {
        injectLocationServiceLocator();
    }
    injectLocationTypeServiceLocator();
    injectLocationExternalRendererServiceLocator();
    injectDynamicFormServiceLocator();
}

// The map screen under the root view as the home screen shows it: the real feature
// registrations of the map's layers over the encrypted file of the table tests (with the
// health-and-safety samples around -41.29, 174.78 in ERP instance 7), jobs from a fake job
// service, and the device's position, the permission and the clocks of the test.
class MapScreenTest : public WindowFrameworkTest {
protected:
    static void SetUpTestSuite() { TableTest::SetUpTestSuite(); }
    static void TearDownTestSuite() { TableTest::TearDownTestSuite(); }

    void SetUp() override {
        loadAppFontsOnce();
        WindowFrameworkTest::SetUp();
        ASSERT_TRUE(registration_.isValid());
        MapLayerHelper::reset();
        // The samples register the file and the location readers.
        health_and_safety_samples::addLayerSamples();
        registerMapScreenServices(MapScreenServices{.analytics = analytics_,
                                                    .notifier = notifier_,
                                                    .jobs = jobs_,
                                                    .jobMapLayer = jobMapLayer_,
                                                    .jobVisibility = jobVisibility_,
                                                    .locationReaders = false});
    }

    void TearDown() override {
        delete screen_;
        settle();
        MapLayerHelper::reset();
        WindowFrameworkTest::TearDown();
    }

    // A new screen on the root view, shown and laid out, its start-up ended.
    MapScreen& openScreen(QSize size = QSize(1000, 700)) {
        root_->resize(size);
        MapScreenDevices devices{.geolocation = geolocation_,
                                 .permissions = permissions_,
                                 .positionSource = nullptr,
                                 .clocks = nullptr};
        if (!realClocks_) {
            devices.clocks = [this]() -> std::unique_ptr<mapview::IFrameClock> {
                auto clock = std::make_unique<mapview::testing::SteppedFrameClock>();
                clocks_.push_back(clock.get());
                return clock;
            };
        }
        clocks_.clear();
        screen_ = new MapScreen(analytics_, nullptr, notifier_, devices, root_.get());
        screen_->setGeometry(root_->rect());
        screen_->show();
        settleScreen();
        return *screen_;
    }

    // Until the health-and-safety loads on the database worker have ended.
    void settleScreen() {
        settle();
        EXPECT_TRUE(waitUntil(
            [this] { return !screen_ || screen_->healthAndSafetyBloc()->runningHandlers() == 0; },
            "the health-and-safety loads"));
        settle();
    }

    // Runs every camera animation and fling of the stepped clocks to its end.
    void finishAnimations() {
        for (int frame = 0; frame < 40; ++frame) {
            for (mapview::testing::SteppedFrameClock* clock : clocks_) {
                clock->advance(16);
            }
        }
        settle();
    }

    static quillmere::Position positionAt(mapview::LatLng at) {
        quillmere::Position position;
        position.latitude = at.latitude;
        position.longitude = at.longitude;
        return position;
    }

    StoredRegistration registration_{7, 1};
    std::shared_ptr<RecordingAnalyticsService> analytics_ =
        std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<MapDetailsStateNotifier> notifier_ =
        std::make_shared<MapDetailsStateNotifier>();
    std::shared_ptr<FakeJobService> jobs_ = std::make_shared<FakeJobService>();
    std::shared_ptr<JobMapLayerViewModel> jobMapLayer_ = std::make_shared<JobMapLayerViewModel>();
    std::shared_ptr<JobLayerVisibilityNotifier> jobVisibility_ =
        std::make_shared<JobLayerVisibilityNotifier>();
    std::shared_ptr<ScriptedMapGeolocation> geolocation_ =
        std::make_shared<ScriptedMapGeolocation>();
    std::shared_ptr<CountingMapPermissions> permissions_ =
        std::make_shared<CountingMapPermissions>();
    std::vector<mapview::testing::SteppedFrameClock*> clocks_;
    // The screen's own clocks instead of stepped ones.
    bool realClocks_ = false;
    QPointer<MapScreen> screen_;
};

}  // namespace tarnwell::testing
