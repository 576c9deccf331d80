/*
 * Shows the main map and connects its camera, its layers and the holders they share. The widgets
 * are built at the first show: holders, map view, layers, then the overlay; from then on a refresh
 * hands the details host that fits the layout to all who open details. Finished camera movements,
 * a centre request and the ready map lead to loadData, which passes the visible box to the layers'
 * sources. A tap runs through jobs, health and safety records, properties and locations until one
 * of them claims it.
 */
#include "features/map/presentation/pages/map_screen.h"

#include <QDebug>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/analytics/i_analytics_service.h"
#include "core/config/cubit/tile_cubit.h"
#include "core/config/widgets/attribution_widget.h"
#include "core/config/widgets/tile_layer_widget.h"
#include "core/features/app_menu_bar/presentation/widgets/app_menu_bar.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/presentation/widgets/window/window_widget_view.h"
#include "core/utils/json.h"
#include "core/utils/service_locator.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/health_and_safety/presentation/widgets/i_health_and_safety_item_deselector.h"
#include "features/job/presentation/cubit/create_adhoc_job_cubit.h"
#include "features/job/presentation/notifier/job_layer_visibility_notifier.h"
#include "features/layer_selection/presentation/widgets/map_layer_selection.h"
#include "features/map/current_location/data/geolocation_position_source.h"
#include "features/map/current_location/domain/request_location_permission.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/current_location/presentation/widgets/follow_location.h"
#include "features/map/current_location/presentation/widgets/my_location_layer.h"
#include "features/map/features/layers/domain/usecases/get_health_and_safety_by_tap_use_case.h"
#include "features/map/features/layers/presentation/bloc/health_and_safety_bloc.h"
#include "features/map/features/layers/presentation/widgets/health_and_safety_layer_widget.h"
#include "features/map/presentation/cubit/job_selection_cubit.h"
#include "features/map/presentation/cubit/location_layer_load_data_cubit.h"
#include "features/map/presentation/cubit/select_location_on_map_layer_cubit.h"
#include "features/map/presentation/utils/main_map_layer_state.h"
#include "features/map/presentation/utils/map_layer_helper.h"
#include "features/map/presentation/utils/map_tap_extent.h"
#include "features/map/presentation/widgets/adhoc/add_adhoc_job_button.h"
#include "features/map/presentation/widgets/adhoc/i_adhoc_job_button_handler.h"
#include "features/map/presentation/widgets/job_marker_layer_widget.h"
#include "features/map/presentation/widgets/location_driven_widget.h"
#include "features/map/presentation/widgets/property_layer_widget.h"
#include "features/property/presentation/cubit/property_cubit.h"
#include "features/property/presentation/notifier/property_layer_visibility_notifier.h"
#include "features/property/presentation/view_model/property_layer_view_model.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"
#include "quillmere/src/core/i_geolocation.h"
#include "quillmere/src/core/i_permissions.h"

namespace tarnwell {

namespace {

// The locator's instance, or none when nothing registered it.
template <typename T>
std::shared_ptr<T> mapScreenServiceOrNone() {
    return sl().isRegistered<T>() ? sl().get<T>() : nullptr;
}

// Called once for the controller and once for the map view, since a unique_ptr cannot serve both.
// Null when no clock factory was given.
std::unique_ptr<mapview::IFrameClock> mapScreenClock(const MapScreen::Devices& devices) {
    return devices.clocks ? devices.clocks() : nullptr;
}

// Lets a camera move run to its end, whatever its outcome.
QCoro::Task<void> finishMapScreenMove(QCoro::Task<mapview::MoveOutcome> move) {
    co_await std::move(move);
}

// A view from 51.0 to 51.2 north and from -0.3 to 0.1 east becomes {51.0, -0.3, 51.2, 0.1}.
GeometryExtent extentOfBounds(const mapview::LatLngBounds& bounds) {
    return GeometryExtent{.minLat = bounds.south(),
                          .minLong = bounds.west(),
                          .maxLat = bounds.north(),
                          .maxLong = bounds.east()};
}

}  // namespace

MapScreen::MapScreen(std::shared_ptr<IAnalyticsService> analyticsService, AppMenuBar* appMenuBar,
                     std::shared_ptr<MapDetailsStateNotifier> mapDetailsStateNotifier,
                     Devices devices, QWidget* parent)
    : QWidget(parent),
      analyticsService_(std::move(analyticsService)),
      mapDetailsStateNotifier_(std::move(mapDetailsStateNotifier)),
      devices_(std::move(devices)),
      propertyLayerViewModel_(mapScreenServiceOrNone<PropertyLayerViewModel>()),
      drawerWidget_(std::make_shared<DrawerWidget>()),
      windowWidget_(std::make_shared<WindowWidget>(WindowWidgetType::normalWindow)),
      appMenuBar_(appMenuBar) {
    setObjectName(QStringLiteral("mapScreen"));
    // A source passed in takes precedence over the locator's. Both may stay null: then there is no
    // last known position to follow, or no permission request at start-up.
    if (!devices_.geolocation) {
        devices_.geolocation = mapScreenServiceOrNone<quillmere::IGeolocation>();
    }
    if (!devices_.permissions) {
        devices_.permissions = mapScreenServiceOrNone<quillmere::IPermissions>();
    }
    if (appMenuBar_ != nullptr) {
        // At the bottom over the map, as tall as its content asks once built.
        auto* bottom = new QVBoxLayout(this);
        bottom->setContentsMargins(0, 0, 0, 0);
        // The stretch takes the free height and so pushes the bar to the lower edge. The map and
        // the rest of the overlay are not in this layout; they get their geometry by hand.
        bottom->addStretch();
        bottom->addWidget(appMenuBar_);
    }
    provided_ = new TopLevelBlocs(this, true);
    startUp();
}

MapScreen::~MapScreen() {
    // The controller first (its animations stop), then its clock, which it owns.
    if (controller_) {
        controller_->dispose();
    }
    controller_.reset();
    // The layers call back into the holders below: they go first.
    delete mapView_;
    // Left to the QWidget destructor, the view would go after the members of this class, too late
    // for its layers.
    mapView_ = nullptr;
    // Empty when the screen goes before it was ever built, as the bloc is made on first use.
    if (healthAndSafetyBloc_) {
        healthAndSafetyBloc_->close();
    }
}

// Centre and zoom are chosen separately, each from the notifier, then the stored camera, then the
// default. A notifier with a centre but no zoom thus gives its centre together with the stored
// zoom. The stored values are read even when the notifier has its own, because value_or evaluates
// its argument first. The rotation is not restored.
mapview::MapOptions MapScreen::startOptions(const MapDetailsStateNotifier& notifier) {
    return mapview::MapOptions{
        .initialCenter =
            notifier.lastCenter().value_or(StoredMapCamera::centre().value_or(kDefaultCentre)),
        .initialZoom = notifier.lastZoom().value_or(StoredMapCamera::zoom().value_or(kDefaultZoom)),
        .initialRotation = 0,
        .minZoom = kMinZoom,
        .maxZoom = kMaxZoom,
        .interactive = true,
        .scrollWheelVelocity = 0.005,
        .rotationThreshold = 20.0,
        .pinchZoomThreshold = 0.5,
        .pinchMoveThreshold = 40.0,
    };
}

void MapScreen::decideFollowMode(LocationCubit& locationCubit,
                                 const MapDetailsStateNotifier& notifier) {
    // A mode held by the notifier outranks the stored position; once leaves the cubit in the state
    // it is in.
    if (const std::optional<AlignmentMode> mode = notifier.alignmentMode()) {
        switch (*mode) {
            case AlignmentMode::always:
                locationCubit.followUserLocation();
                return;
            case AlignmentMode::never:
                locationCubit.unfollowUserLocation();
                return;
            case AlignmentMode::once:
                return;
        }
        return;
    }
    // The position is read only from an open storage. One coordinate is enough to start
    // unfollowed; a closed storage or neither coordinate starts with following on.
    const bool stored = RegistrationLocalStorage::isOpen();
    const bool storedPosition =
        stored && (RegistrationLocalStorage::latitude() || RegistrationLocalStorage::longitude());
    if (storedPosition) {
        locationCubit.unfollowUserLocation();
    } else {
        locationCubit.followUserLocation();
    }
}

bool MapScreen::reloadsOn(const mapview::MapEvent& event) {
    return event.endsMovement();
}

// Written as exclusions: a kind of event added later stops the following unless it is listed here.
// Steps are left out because a move made to follow the device has them too, and a plain size
// change because resizing the window is no wish to look elsewhere.
bool MapScreen::unfollowsOn(const mapview::MapEvent& event) {
    using Kind = mapview::MapEventKind;
    return event.kind != Kind::Tap && event.kind != Kind::MoveStep
           && event.kind != Kind::NonRotatedSizeChange;
}

// The first call hands mapView_ to the controller, so build() creates the view before it comes
// here. Later calls return the same controller.
mapview::AnimatedMapController* MapScreen::controller() {
    if (!controller_) {
        controller_ = std::make_unique<mapview::AnimatedMapController>(
            mapView_, mapScreenClock(devices_), mapview::AnimatedMapController::kDefaultDurationMs,
            mapview::AnimatedMapController::standardCurve());
    }
    return controller_.get();
}

// The first call also settles the follow mode and logs the follow event, before the cubit is
// provided to the widgets. Later calls return the cubit without repeating this, so a mode the user
// has changed since is kept.
std::shared_ptr<LocationCubit> MapScreen::locationCubit() {
    if (!locationCubit_) {
        locationCubit_ = sl().get<LocationCubit>();
        decideFollowMode(*locationCubit_, *mapDetailsStateNotifier_);
        // Logging is not waited for, so it does not hold up the build.
        if (analyticsService_) {
            runDetached(analyticsService_->logEvent(
                kFollowEvent, Json{{"map_element_type", kFollowElementType.toStdString()}}));
        }
        provided_->provide<LocationCubit>(locationCubit_);
    }
    return locationCubit_;
}

std::shared_ptr<HealthAndSafetyBloc> MapScreen::healthAndSafetyBloc() {
    if (!healthAndSafetyBloc_) {
        healthAndSafetyBloc_ = sl().get<HealthAndSafetyBloc>();
        provided_->provide<HealthAndSafetyBloc>(healthAndSafetyBloc_);
        // The record page's close button deselects through the screen's bloc.
        provided_->provide<IHealthAndSafetyItemDeselector>(healthAndSafetyBloc_);
    }
    return healthAndSafetyBloc_;
}

std::shared_ptr<LocationLayerLoadDataCubit> MapScreen::locationLayerLoadData() {
    if (!locationLayerLoadData_) {
        locationLayerLoadData_ = std::make_shared<LocationLayerLoadDataCubit>();
        provided_->provide<LocationLayerLoadDataCubit>(locationLayerLoadData_);
    }
    return locationLayerLoadData_;
}

// Searches from the screen first, then in the locator. The result may be null: the callers either
// check it or pass it on as it is.
template <typename T>
std::shared_ptr<T> MapScreen::rootHolder() const {
    if (std::shared_ptr<T> found = TopLevelBlocs::find<T>(this)) {
        return found;
    }
    return mapScreenServiceOrNone<T>();
}

void MapScreen::showEvent(QShowEvent* event) {
    if (!built_) {
        // Set before build(), so that a further show event while building does not build a second
        // time.
        built_ = true;
        build();
    }
    QWidget::showEvent(event);
}

void MapScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!built_) {
        return;
    }
    // Null when a resize arrives during build() before the view is made.
    if (mapView_ != nullptr) {
        mapView_->setGeometry(rect());
    }
    placeOverlay();
    // builtLayout_ is empty until the first refresh, so a resize in the middle of build() does not
    // refresh layers that are not made yet. Afterwards a resize within the same layout class just
    // moves the widgets, while a turn from portrait to landscape also chooses the details host
    // again.
    if (builtLayout_ && *builtLayout_ != layoutClass()) {
        refresh(Refresh::rotation);
    }
}

// Orientation and device type as one value that can be compared: turning a portrait screen whose
// type stays n changes {true, n} to {false, n}.
std::pair<bool, int> MapScreen::layoutClass() const {
    return {DeviceManager::isPortrait(DeviceManager::logicalSizeOf(this)),
            static_cast<int>(DeviceManager::getDeviceType(this))};
}

// The start-up may end before or after the first show. If it ends before, the flag is kept and
// build() makes the startUpEnded refresh; if after, the refresh is made here.
void MapScreen::startUp() {
    runDetached(this, runStartUp(devices_.permissions), [this] {
        startUpDone_ = true;
        if (built_) {
            refresh(Refresh::startUpEnded);
        }
        emit startUpEnded();
    });
}

// The permissions come by value, so the coroutine holds its own reference and needs no member of
// the screen while suspended.
QCoro::Task<void> MapScreen::runStartUp(std::shared_ptr<quillmere::IPermissions> permissions) {
    // Both start at once; the screen goes on when both have ended.
    QCoro::Task<void> visibility = MapLayerHelper::setMapLayerVisibility();
    // The visibility task is already running at this point: a QCoro task starts at the call, not
    // at the co_await.
    if (permissions) {
        co_await requestLocationPermission(std::move(permissions));
    }
    co_await std::move(visibility);
}

// The order of the steps matters: the layers are constructed with the holders, the controller and
// the details host, and refresh() uses layers and overlay without checking for null.
void MapScreen::build() {
    // The holders first: the follow decision comes before anyone listens.
    healthAndSafetyBloc();
    locationLayerLoadData();
    locationCubit();
    if (auto mainMap = mapScreenServiceOrNone<MainMapLayerState>()) {
        mainMap->attachLocationCubit(locationCubit_);
    }
    mapView_ = new mapview::MapView(startOptions(*mapDetailsStateNotifier_), this,
                                    mapScreenClock(devices_));
    mapView_->setObjectName(QStringLiteral("mainMapView"));
    mapView_->setGeometry(rect());
    controller()->attach(mapView_);
    detailsWidget_ = IDetailsWidget::getRotatedDetailsWidget(this, drawerWidget_, windowWidget_);
    buildLayers();
    buildOverlay();
    // Connected after layers and overlay exist, because these handlers can lead to refresh().
    connect(mapView_, &mapview::MapView::mapEvent, this, &MapScreen::handelMapEvent);
    connect(mapView_, &mapview::MapView::positionChanged, this, &MapScreen::mapPositionChanged);
    connect(mapView_, &mapview::MapView::mapReady, this,
            [this] { loadData(mapView_->camera().visibleBounds()); });
    connect(locationCubit_.get(), &StateHolderBase::stateChanged, this,
            &MapScreen::locationStateChanged);
    // A synchronisation that wrote the records redraws them where the map stands.
    if (const auto records = mapScreenServiceOrNone<HealthAndSafetyBusinessDataService>()) {
        connect(records.get(), &HealthAndSafetyBusinessDataService::recordsChanged, this,
                &MapScreen::reloadHealthAndSafety);
    }
    // Comes after the connections, so that a mapReady sent while the view is being shown is not
    // missed.
    mapView_->show();
    // Records the layout class and sets the stacking order, which building alone does not do.
    refresh(Refresh::firstBuild);
    if (startUpDone_) {
        refresh(Refresh::startUpEnded);
    }
}

void MapScreen::buildLayers() {
    mapview::AnimatedMapController* camera = controller();
    mapView_->layers().add(std::make_unique<TileLayerWidget>(rootHolder<TileCubit>()));
    // The map view owns the layer; the screen keeps a plain pointer that is valid as long as the
    // view is. The cast back is sound because the object was made with that type in the same
    // statement.
    locationLayer_ = static_cast<LocationDrivenWidget*>(
        mapView_->layers().add(std::make_unique<LocationDrivenWidget>(
            camera, detailsWidget_,
            LocationDrivenWidget::Collaborators{
                .loadData = locationLayerLoadData_,
                .tapSelection = rootHolder<SelectLocationOnMapLayerCubit>(),
                .locationCubit = locationCubit_})));
    // One lookup serves the property layer and the health and safety layers, so they work on the
    // same cubit.
    const std::shared_ptr<PropertyCubit> propertyCubit = rootHolder<PropertyCubit>();
    propertyLayer_ = static_cast<PropertyLayerWidget*>(
        mapView_->layers().add(std::make_unique<PropertyLayerWidget>(
            detailsWidget_, camera, propertyLayerViewModel_,
            PropertyLayerWidget::Collaborators{.propertyCubit = propertyCubit,
                                               .locationCubit = locationCubit_,
                                               .mapState = mapDetailsStateNotifier_})));
    // Points, polygons and lines get a widget each but share the bloc, so a single load event
    // serves all three.
    for (const auto* group :
         {&HealthAndSafetyLayerWidget::pointsGroup(), &HealthAndSafetyLayerWidget::polygonsGroup(),
          &HealthAndSafetyLayerWidget::linesGroup()}) {
        healthAndSafetyLayers_.push_back(static_cast<HealthAndSafetyLayerWidget*>(
            mapView_->layers().add(std::make_unique<HealthAndSafetyLayerWidget>(
                camera, detailsWidget_, *group,
                HealthAndSafetyLayerWidget::Collaborators{.bloc = healthAndSafetyBloc_,
                                                          .locationCubit = locationCubit_,
                                                          .propertyCubit = propertyCubit}))));
    }
    jobLayer_ = static_cast<JobMarkerLayerWidget*>(
        mapView_->layers().add(std::make_unique<JobMarkerLayerWidget>(
            camera, detailsWidget_, locationCubit_, rootHolder<JobSelectionCubit>())));
    // A position source passed in is used first. Otherwise one is made from the geolocation, with
    // the screen as the parent that deletes it; with neither, the layer is given null.
    mapview::PositionSource* source = devices_.positionSource;
    if (source == nullptr && devices_.geolocation) {
        source = new GeolocationPositionSource(devices_.geolocation, this);
    }
    mapView_->layers().add(std::make_unique<MyLocationLayer>(mapDetailsStateNotifier_,
                                                             locationCubit_, source, camera));
    attribution_ = new AttributionWidget(mapView_, rootHolder<TileCubit>());
    // The credits box itself ends that far above the bottom, its own margins included.
    attribution_->setBottomInset(kAttributionInset - AttributionWidget::kMargin
                                 - AttributionWidget::kGap);
}

void MapScreen::buildOverlay() {
    layerSelection_ = new MapLayerSelection(detailsWidget_, this);
    // Remembered so that refresh() can tell when the panel was made for a host no longer in use.
    layerSelectionHost_ = detailsWidget_;
    buttonColumn_ = new QWidget(this);
    buttonColumn_->setObjectName(QStringLiteral("mapButtonColumn"));
    auto* column = new QVBoxLayout(buttonColumn_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kButtonsGap);
    followButton_ = new FollowLocation(locationCubit_, buttonColumn_);
    addJobButton_ = new AddAdhocJobButton(buttonColumn_);
    column->addWidget(followButton_);
    column->addWidget(addJobButton_);
    const std::shared_ptr<IAdhocJobButtonHandler> adhoc = IAdhocJobButtonHandler::current();
    adhoc->onAdhocJobButtonCreated(buttonColumn_, rootHolder<CreateAdhocJobCubit>());
    // The handler is looked up at each press and not captured, so the one current at that moment
    // answers. With the column as context, the connection ends before the captured pointer could
    // dangle.
    connect(addJobButton_, &QAbstractButton::clicked, buttonColumn_, [column = buttonColumn_] {
        IAdhocJobButtonHandler::current()->onAdhocJobButtonPressed(column);
    });
    // Without a DrawerBloc to be found from the screen, drawerView_ stays null and refresh()
    // passes over it.
    if (DrawerBloc::find(this)) {
        drawerView_ = new DrawerWidgetView(drawerWidget_, this);
    }
    windowView_ = new WindowWidgetView(windowWidget_, this);
    // Made after the screen was shown: shown here.
    layerSelection_->show();
    buttonColumn_->show();
    placeOverlay();
}

// The column is measured from the lower right corner by its size hint. On a screen of 1000 by 800,
// with insets of 16 and 100, a column of 48 by 104 lands at x 936 and y 596. The null checks let a
// resize during build() come through here.
void MapScreen::placeOverlay() {
    if (buttonColumn_ != nullptr) {
        const QSize column = buttonColumn_->sizeHint();
        buttonColumn_->setGeometry(width() - kButtonsRightInset - column.width(),
                                   height() - kButtonsBottomInset - column.height(), column.width(),
                                   column.height());
    }
    // The drawer's sheet places itself at the bottom, as tall as its state asks.
    if (windowView_ != nullptr) {
        windowView_->setGeometry(rect());
    }
}

// Chooses the details host again, passes it to the layers and the panel, and restores the
// stacking. It must not run before build() has made them.
void MapScreen::refresh(Refresh trigger) {
    detailsWidget_ = IDetailsWidget::getRotatedDetailsWidget(this, drawerWidget_, windowWidget_);
    // Kept for resizeEvent, which compares with the layout the host was last chosen for.
    builtLayout_ = layoutClass();
    locationLayer_->setDetailsWidget(detailsWidget_);
    propertyLayer_->setDetailsWidget(detailsWidget_);
    for (HealthAndSafetyLayerWidget* layer : healthAndSafetyLayers_) {
        layer->setDetailsWidget(detailsWidget_);
    }
    jobLayer_->setDetailsWidget(detailsWidget_);
    // A refresh that keeps the host, such as a follow change within the same layout, leaves the
    // panel as it is.
    if (layerSelectionHost_ != detailsWidget_) {
        // The panel opens in the host it was made with.
        delete layerSelection_;
        layerSelection_ = new MapLayerSelection(detailsWidget_, this);
        layerSelectionHost_ = detailsWidget_;
        layerSelection_->show();
    }
    // Over the map the panel, then the buttons and the menu bar, then the host in use.
    layerSelection_->raise();
    buttonColumn_->raise();
    if (appMenuBar_ != nullptr) {
        appMenuBar_->show();
        appMenuBar_->raise();
    }
    // At most one of the two host views is visible: the drawer's when it is the host in use,
    // otherwise the window's.
    const bool inDrawer = detailsWidget_ == drawerWidget_;
    if (drawerView_ != nullptr) {
        drawerView_->setVisible(inDrawer);
        drawerView_->raise();
    }
    windowView_->setVisible(!inDrawer);
    windowView_->raise();
    placeOverlay();
    emit refreshed(trigger);
}

// A centre request loads data but leaves host and stacking alone. The other states refresh the
// widgets, and follow then also moves the camera.
void MapScreen::locationStateChanged() {
    switch (locationCubit_->state().kind()) {
        case LocationState::Kind::centerMap:
            reloadAtVisibleBounds();
            return;
        case LocationState::Kind::follow:
            refresh(Refresh::followState);
            followToLastKnownPosition();
            return;
        case LocationState::Kind::unfollow:
        case LocationState::Kind::location:
            refresh(Refresh::followState);
            return;
    }
}

// Does nothing while the controller has no camera, as there are no bounds to load.
void MapScreen::reloadAtVisibleBounds() {
    if (const std::optional<mapview::MapCamera> camera = controller()->camera()) {
        loadData(camera->visibleBounds());
    }
}

// The service comes as a shared pointer by value, so it stays alive during the wait. A missing
// service and an unknown position both give nullopt, and callers need not tell them apart.
QCoro::Task<std::optional<mapview::LatLng>> MapScreen::lastKnownPosition(
    std::shared_ptr<quillmere::IGeolocation> geolocation) {
    if (!geolocation) {
        co_return std::nullopt;
    }
    const std::optional<quillmere::Position> position =
        co_await geolocation->getLastKnownPosition();
    if (!position) {
        co_return std::nullopt;
    }
    co_return mapview::LatLng{position->latitude, position->longitude};
}

// The position arrives later, so the move is started from the callback as a detached task of its
// own. Without a position the camera stays where it is.
void MapScreen::followToLastKnownPosition() {
    runDetached(this, lastKnownPosition(devices_.geolocation),
                [this](std::optional<mapview::LatLng> position) {
                    if (position) {
                        runDetached(this, finishMapScreenMove(controller()->animateTo(*position)));
                    }
                });
}

// The health and safety part of loadData alone: a change to these records gives no reason to load
// jobs, properties or locations again.
void MapScreen::reloadHealthAndSafety() {
    if (const std::optional<mapview::MapCamera> camera = controller()->camera()) {
        healthAndSafetyBloc()->add(
            HealthAndSafetyLoadOnMapEvent{extentOfBounds(camera->visibleBounds())});
    }
}

// Starts the loads and returns without waiting for them: dataLoaded tells that they were requested
// for these bounds, not that the data has arrived.
void MapScreen::loadData(const mapview::LatLngBounds& bounds) {
    const GeometryExtent extent = extentOfBounds(bounds);
    healthAndSafetyBloc()->add(HealthAndSafetyLoadOnMapEvent{extent});
    if (const auto jobSelection = rootHolder<JobSelectionCubit>()) {
        runDetached(this, jobSelection->refreshJobLayer());
    }
    if (const auto property = rootHolder<PropertyCubit>()) {
        const auto visibility = mapScreenServiceOrNone<PropertyLayerVisibilityNotifier>();
        // A missing notifier counts as hidden. A hidden layer costs no query; the cubit is told to
        // hide it instead.
        if (visibility && visibility->isVisible()) {
            // The edges go in as north, east, south, west, unlike GeometryExtent, which has both
            // minimums first.
            runDetached(this, property->getPropertyByExtent(bounds.north(), bounds.east(),
                                                            bounds.south(), bounds.west()));
        } else {
            property->hidePropertyLayer();
        }
    }
    locationLayerLoadData()->refresh(extent);
    emit dataLoaded(bounds);
}

// The checks are independent of one another, so an event that ends a movement can reload the data
// and stop the following as well.
void MapScreen::handelMapEvent(const mapview::MapEvent& event) {
    if (reloadsOn(event)) {
        loadData(event.camera.visibleBounds());
    }
    // The state is compared first so that the many events of one drag do not ask an already
    // unfollowed cubit again.
    if (unfollowsOn(event) && locationCubit_
        && locationCubit_->state().kind() != LocationState::Kind::unfollow) {
        locationCubit_->unfollowUserLocation();
    }
    if (event.kind == mapview::MapEventKind::Tap) {
        runDetached(this, mapTap(event.position));
    }
}

void MapScreen::mapPositionChanged(const mapview::MapCamera& camera, bool hasGesture) {
    if (!hasGesture) {
        // Copied because the answer comes later, when the camera may have moved on. The comparison
        // is with the centre of this change, while the reload takes the bounds visible by then.
        const mapview::LatLng centre = camera.center();
        runDetached(this, lastKnownPosition(devices_.geolocation),
                    [this, centre](std::optional<mapview::LatLng> position) {
                        // Exactly there: where a move of the program, following the device,
                        // came to rest.
                        if (position && *position == centre) {
                            reloadAtVisibleBounds();
                        }
                    });
    }
    // Runs for gestures and for moves by the program alike, without waiting for the position
    // lookup.
    mapDetailsStateNotifier_->updateMapState(camera);
}

QCoro::Task<void> MapScreen::mapTap(mapview::LatLng position) {
    const std::optional<mapview::MapCamera> camera = controller()->camera();
    // An empty size is treated like a missing camera, before the tap box is worked out from it.
    if (!camera || camera->size().isEmpty()) {
        qWarning() << "A tap on the map before it has a camera is dropped";
        co_return;
    }
    const auto visibility = mapScreenServiceOrNone<JobLayerVisibilityNotifier>();
    // Box, visibility and holders are fixed at the time of the tap, so a camera move while the
    // chain waits does not shift the box. The chain then works from this bundle and not from the
    // screen's members.
    TapChain chain{
        .screen = this,
        .extent = MapTapExtent::around(*camera, position),
        .tapped = MapPoint(position.latitude, position.longitude),
        .jobLayerVisible = visibility && visibility->isVisible(),
        .jobSelection = rootHolder<JobSelectionCubit>(),
        .healthAndSafety = healthAndSafetyBloc(),
        .property = rootHolder<PropertyCubit>(),
        .locations = rootHolder<SelectLocationOnMapLayerCubit>(),
    };
    co_await runTapChain(std::move(chain));
}

// Asks one source after another and stops at the first hit. With the job layer hidden, no record
// in the box and a property under the tap, the locations are not asked at all.
QCoro::Task<void> MapScreen::runTapChain(TapChain chain) {
    // Jobs on a hidden layer are passed over, so what the user cannot see does not take the tap.
    if (chain.jobLayerVisible && chain.jobSelection) {
        // Done before the lookup, so the height is reset even when no job is hit.
        if (auto drawerHeight = mapScreenServiceOrNone<DrawerHeightNotifier>()) {
            drawerHeight->resetDrawerHeight();
        }
        if (co_await chain.jobSelection->tapOnJob(chain.extent)) {
            co_return;
        }
    }
    // The event hands the tap to the bloc but gives no answer here. The use case below is
    // therefore called with the same box to learn whether a record was hit.
    chain.healthAndSafety->add(HealthAndSafetyOnTapEvent{chain.extent});
    const auto byTap = sl().get<GetHealthAndSafetyByTapUseCase>();
    const auto record = co_await byTap->call(LoadHealthAndSafetyDataParams{chain.extent});
    // A right side holding a record is a hit. A failed read and an empty result both let the tap
    // go on to the properties.
    if (record.isRight() && record.right().has_value()) {
        co_return;
    }
    // The screen may have been destroyed while the chain was suspended; this is tested here and
    // again after the property lookup.
    if (!chain.screen || !chain.property) {
        co_return;
    }
    // Takes the tapped point itself, where the other sources take the box around it.
    if (co_await chain.property->tapOnProperty(chain.tapped)) {
        co_return;
    }
    if (!chain.screen || !chain.locations) {
        co_return;
    }
    // Last in the chain, so its answer is not needed.
    co_await chain.locations->tapOnLayer(chain.extent);
}

}  // namespace tarnwell
