/*
 * Shows a job's locations on a full-screen map and opens the page of a tapped one in a side window
 * or a drawer. Taps arrive as states of tapSelection_: one distinct hit opens at once, several go
 * through a chooser card, and both paths end in showLocationDetails, which moves the camera, marks
 * the location and loads the page. The layout is built on show and again on resize; before the
 * first build no details can open. Loading is asynchronous, so callbacks hold or recheck what they
 * use. Leaving goes home, clears the shared layer choice and later selects the job's card.
 */
#include "features/job_location/presentation/pages/job_location_details_map.h"

#include <QCoreApplication>
#include <QDebug>
#include <QShowEvent>
#include <QTimer>
#include <cmath>
#include <exception>

#include "core/domain/models/map_geometry/map_geometry.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/presentation/widgets/window/window_widget_view.h"
#include "core/utils/service_locator.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/job/presentation/widgets/job_details_root_container.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_cubit.h"
#include "features/job_location/presentation/cubit/select_inline_location_cubit.h"
#include "features/job_location/presentation/cubit/select_location_on_map_cubit.h"
#include "features/job_location/presentation/widgets/circular_icon_button.h"
#include "features/job_location/presentation/widgets/job_location_layer_selection.h"
#include "features/job_location/presentation/widgets/job_location_map.h"
#include "features/job_location/presentation/widgets/location_chooser.h"
#include "features/location_feature/location/presentation/widgets/location_details_root_container.h"
#include "features/location_feature/location_type/data/location_type_business_data_service.h"
#include "features/map/current_location/data/geolocation_position_source.h"
#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/widgets/follow_location.h"
#include "features/map/presentation/cubit/select_location_on_map_layer_cubit.h"
#include "mapview/animated_map_controller.h"

namespace tarnwell {

namespace {

using DetailsMapStoredRecord = std::shared_ptr<const MapLocationModel>;
using DetailsMapInlineRecord = std::shared_ptr<const LocationModel>;

// A follow mode of the screen's own, made as the locator makes one for every map screen.
std::shared_ptr<LocationCubit> newDetailsMapLocationCubit() {
    if (sl().isRegistered<LocationCubit>()) {
        return sl().get<LocationCubit>();
    }
    // Without a registered cubit one is built here, and its use case comes from the locator only
    // if it is registered there.
    return std::make_shared<LocationCubit>(
        sl().isRegistered<ToggleFollowUserLocationUsecase>()
            ? sl().get<ToggleFollowUserLocationUsecase>()
            : std::make_shared<ToggleFollowUserLocationUsecase>());
}

// Whether the type takes requests for change. A type that is missing, inactive or not one row
// (an inline location without a type has -1) answers no, so its page opens without the action.
[[nodiscard]] QCoro::Task<bool> detailsMapTypeTakesRequests(std::int64_t locationTypeId) {
    if (!sl().isRegistered<LocationTypeBusinessDataService>()) {
        co_return false;
    }
    try {
        // The await has to stay inside the try: an exception of the awaited task is rethrown at
        // this point and becomes the answer no.
        const bool supported =
            co_await sl().get<LocationTypeBusinessDataService>()->canSupportRequestForChange(
                locationTypeId);
        co_return supported;
    } catch (const std::exception& error) {
        qWarning() << "No single active location type" << locationTypeId << ":" << error.what();
    }
    co_return false;
}

// The stored location with its attributes; nothing when it is gone or cannot be read.
[[nodiscard]] QCoro::Task<std::shared_ptr<LocationModel>> detailsMapFullLocation(
    DetailsMapStoredRecord record) {
    // The record is a by-value parameter, so the coroutine keeps it alive while the attributes
    // load and for the log text after a failure.
    try {
        std::shared_ptr<LocationModel> loaded = co_await record->loadAttributes();
        co_return loaded;
    } catch (const std::exception& error) {
        qWarning() << "The location" << record->id << "could not be read:" << error.what();
    }
    co_return std::shared_ptr<LocationModel>();
}

// One infinite or NaN side is enough to reject an extent, since a camera cannot be fitted to it;
// detailsBoundsOf then falls back to the stored box.
bool isFiniteDetailsExtent(const GeometryExtent& extent) {
    return std::isfinite(extent.minLat) && std::isfinite(extent.minLong)
           && std::isfinite(extent.maxLat) && std::isfinite(extent.maxLong);
}

}  // namespace

// The layer filter and the layer taps are taken from the locator without a check, so both must be
// registered before this screen is made. The host views and the layer panel are left to the first
// build.
JobLocationDetailsMap::JobLocationDetailsMap(JobLocationDetailsArgs args, QWidget* parent)
    : QWidget(parent),
      args_(std::move(args)),
      drawer_(std::make_shared<DrawerWidget>()),
      window_(std::make_shared<WindowWidget>(WindowWidgetType::normalWindow)),
      tapSelection_(std::make_shared<SelectLocationOnMapCubit>()),
      inlineSelection_(std::make_shared<SelectInlineLocationCubit>()),
      locationCubit_(newDetailsMapLocationCubit()),
      filter_(sl().get<JobLocationMapFilterCubit>()),
      layerTaps_(sl().get<SelectLocationOnMapLayerCubit>()) {
    setObjectName(QStringLiteral("jobLocationDetailsMap"));
    // Comes before the connection below, so a state emitted by this call does not reach
    // followStateChanged and move the map.
    locationCubit_->unfollowUserLocation();
    connect(locationCubit_.get(), &StateHolderBase::stateChanged, this,
            &JobLocationDetailsMap::followStateChanged);
    connect(tapSelection_.get(), &StateHolderBase::stateChanged, this,
            &JobLocationDetailsMap::tapSelectionChanged);

    mapController_ = new mapview::AnimatedMapController(
        nullptr, nullptr, mapview::AnimatedMapController::kDefaultDurationMs,
        mapview::AnimatedMapController::standardCurve(), this);
    // The map works on this screen's own cubits, which is how its taps come back to
    // tapSelectionChanged. The inline selection is handed over as a bare pointer, so
    // inlineSelection_ must outlive the map.
    map_ = new JobLocationMap(args_.jobLocations, true, false, mapController_, args_.job,
                              JobLocationMap::Holders{.inlineSelection = inlineSelection_.get(),
                                                      .tapSelection = tapSelection_,
                                                      .locationCubit = locationCubit_},
                              this);
    backButton_ = new CircularIconButton(kBackIcon, kBackButtonSide, kBackButtonSide, this);
    backButton_->setObjectName(QStringLiteral("jobLocationBackButton"));
    backButton_->setAccessibleName(QStringLiteral("Back"));
    connect(backButton_, &QAbstractButton::clicked, this, &JobLocationDetailsMap::back);
    followButton_ = new FollowLocation(locationCubit_, this);
}

// This body runs before the members are destroyed and before QWidget deletes its children, so the
// cubits and the controller, itself a child of this screen, still exist while the map is torn
// down.
JobLocationDetailsMap::~JobLocationDetailsMap() {
    // The map disposes the controller and its layers call back into it: it goes first.
    delete map_;
}

// Each build replaces the panel, so a pointer kept across a show or a resize goes stale.
JobLocationLayerSelection* JobLocationDetailsMap::layerSelection() const {
    return layerSelection_;
}

// Null while no card is open; removeChooser clears it at once, although the old card is deleted a
// little later.
LocationChooser* JobLocationDetailsMap::chooser() const {
    return chooser_;
}

void JobLocationDetailsMap::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. The layout still stands then, and a rebuild would close the layer panel.
    if (!event->spontaneous()) {
        build();
    }
}

// A resize before the first build is ignored because detailsHost_ is still null; the show event
// builds with the size reached by then.
void JobLocationDetailsMap::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A turn of the device is a new build: the host of the layout, and a closed layer panel.
    if (isVisible() && detailsHost_) {
        build();
    }
}

// Makes the layer panel anew, chooses the host and then places everything. The drawer, the window
// and their cubits are kept, so only the panel loses its open or closed state.
void JobLocationDetailsMap::build() {
    if (windowView_ == nullptr) {
        makeHostViews();
    }
    if (layerSelection_) {
        // The deletion waits for the event loop, so the old panel is hidden first or it would show
        // beside the new one. The layer choice survives the swap because it lives in filter_.
        layerSelection_->hide();
        layerSelection_->deleteLater();
    }
    layerSelection_ =
        new JobLocationLayerSelection(args_.jobLocations, filter_, locationCubit_, this);
    layerSelection_->show();
    // The host must be set before placeViews, which dereferences it without a check.
    detailsHost_ = IDetailsWidget::getRotatedDetailsWidget(this, drawer_, window_);
    placeViews();
}

// Build calls this only while windowView_ is null, so it runs once. If no drawer holder is found
// at that moment, drawerView_ stays null, which is why placeViews tests it.
void JobLocationDetailsMap::makeHostViews() {
    // The drawer's view follows the application's drawer holder, reachable once placed.
    if (DrawerBloc::find(this)) {
        drawerView_ = new DrawerWidgetView(drawer_, this);
    }
    windowView_ = new WindowWidgetView(window_, this);
}

// The order of the raise calls is the stacking order, each call putting its widget above the
// earlier ones: map, back button, layer panel, follow button, chooser, window view, drawer view.
// Moving a call changes what covers what.
void JobLocationDetailsMap::placeViews() {
    map_->setGeometry(rect());
    map_->lower();
    backButton_->move(kEdge, kEdge);
    backButton_->raise();
    layerSelection_->raise();
    followButton_->move(width() - kFollowRight - FollowLocation::kSide,
                        height() - kFollowBottom - FollowLocation::kSide);
    followButton_->raise();
    if (chooser_) {
        chooser_->raise();
    }
    // The two host views are alternatives: the one that does not belong to the current host is
    // hidden, so a rebuild with another host swaps them.
    const bool inWindow = detailsHost_->detailsWidgetType() == DetailsWidgetType::window;
    // The side window opens below the back button, which stays reachable over the map.
    windowView_->setGeometry(rect().adjusted(0, kEdge + kBackButtonSide, 0, 0));
    windowView_->setVisible(inWindow);
    windowView_->raise();
    if (drawerView_ != nullptr) {
        drawerView_->setVisible(!inWindow);
        drawerView_->raise();
    }
}

// Moves the map to the last known position when a follow state arrives. Other states, or a missing
// geolocation service, leave the camera alone.
void JobLocationDetailsMap::followStateChanged() {
    if (locationCubit_->state().kind() != LocationState::Kind::follow
        || !sl().isRegistered<quillmere::IGeolocation>()) {
        return;
    }
    runDetached(
        this, GeolocationPositionSource::lastKnownOrNone(sl().get<quillmere::IGeolocation>()),
        [this](std::optional<quillmere::Position> position) {
            // The position arrives later: there may be none, and the controller may be gone by
            // then, so both are checked here and not before the request.
            if (!position || !mapController_) {
                return;
            }
            runDetached(this, mapController_->animateTo({position->latitude, position->longitude}),
                        [](mapview::MoveOutcome) {});
        });
}

void JobLocationDetailsMap::tapSelectionChanged() {
    // A location drawn by two layers is one location.
    const TappableLocations hits = distinctLocations(tapSelection_->state().locations());
    // Counted after duplicates are removed: one record hit through two layers gives two entries
    // but one location, and opens without a chooser.
    if (hits.size() == 1) {
        const TappableLocation hit = hits.front();
        // The reset comes back to this slot as a state without hits, which takes down an open
        // card. Without it, a second tap with the same hits at the same offset would equal the
        // current state and be dropped.
        tapSelection_->reset();
        openDetailsOf(hit);
        return;
    }
    // An empty list comes here as well, so a tap that hits nothing, or a reset, closes the card of
    // the tap before.
    showChooser(hits, tapSelection_->state().offset());
}

void JobLocationDetailsMap::showChooser(const TappableLocations& locations, QPointF tap) {
    removeChooser();
    // The old card is already gone at this point, so calling with no location or one is the way to
    // close it.
    if (locations.size() < 2) {
        return;
    }
    // The card gets the layer choice as it is now, while a location picked in it takes the same
    // way as a single hit.
    chooser_ = new LocationChooser(
        locations, tap, args_.jobLocations, filter_->state().layerSelection(),
        [this](const TappableLocation& location) {
            // This removes the very card whose callback is running, by way of tapSelectionChanged
            // and removeChooser. It works because the removal only schedules the deletion, so the
            // card outlives the next line.
            tapSelection_->reset();
            openDetailsOf(location);
        },
        this);
    chooser_->show();
    // Before the first build there is no host, and placeViews would dereference null; the build
    // places the card later.
    if (detailsHost_) {
        placeViews();
    }
}

void JobLocationDetailsMap::removeChooser() {
    if (chooser_) {
        // The entry whose tap removes the card is still in its signal.
        chooser_->hide();
        chooser_->deleteLater();
        chooser_ = nullptr;
    }
}

// Does nothing before the first build, when there is no host to open a page in.
void JobLocationDetailsMap::openDetailsOf(const TappableLocation& location) {
    if (!detailsHost_) {
        return;
    }
    showLocationDetails(detailsHost_, this, jobIdOfTheMap(), location, editKeyOfTheJob());
}

// The id stored with the locations wins over the job's own: with jobId 7 and job id 9 the result
// is 7, and without a jobId it is 9.
std::int64_t JobLocationDetailsMap::jobIdOfTheMap() const {
    return args_.jobLocations.jobId.value_or(args_.job.id);
}

QString JobLocationDetailsMap::editKeyOfTheJob() const {
    return args_.job.editLocationSharedDefinitionKey.value_or(QStringLiteral(""));
}

void JobLocationDetailsMap::showLocationDetails(std::shared_ptr<IDetailsWidget> host, QWidget*,
                                                std::int64_t jobId, TappableLocation location,
                                                QString editKey) {
    // Both marks are cleared before focusOn sets the new one. The two kinds of location are marked
    // in different cubits, so clearing one alone could leave an earlier location marked, and
    // clearing afterwards would remove the new mark.
    layerTaps_->clearLocationSelection();
    inlineSelection_->clearLocations();
    focusOn(location);
    // Two checks in one: whether the variant holds this kind, and whether its pointer is set. A
    // null record of either kind opens no page.
    if (const auto* record = std::get_if<DetailsMapInlineRecord>(&location); record && *record) {
        openInlineDetails(std::move(host), jobId, *record, std::move(editKey));
    } else if (const auto* stored = std::get_if<DetailsMapStoredRecord>(&location);
               stored && *stored) {
        openStoredDetails(std::move(host), jobId, *stored, std::move(editKey));
    }
}

// Prefers the extent of the actual geometry and uses the stored box when the geometry is absent,
// unreadable or not finite. Without a box the result is empty, even if there is a geometry.
std::optional<mapview::LatLngBounds> JobLocationDetailsMap::detailsBoundsOf(
    const TappableLocation& location) {
    const std::optional<GeometryExtent> box = extentOf(location);
    if (!box) {
        return std::nullopt;
    }
    if (const std::optional<QString> geometry = geometryOf(location)) {
        try {
            const GeometryExtent shape =
                MapGeometry::fromJson(Json::parse(geometry->toStdString()))->extent();
            if (isFiniteDetailsExtent(shape)) {
                return shape.toBounds();
            }
        } catch (const std::exception& error) {
            // The stored box still shows where the location is.
            qWarning() << "A location's geometry is no GeoJSON:" << error.what();
        }
    }
    return box->toBounds();
}

// Fits the camera to the location and marks it. Without bounds neither happens, but the caller
// still opens the page.
void JobLocationDetailsMap::focusOn(const TappableLocation& location) {
    const std::optional<mapview::LatLngBounds> bounds = detailsBoundsOf(location);
    if (!bounds) {
        return;
    }
    const std::optional<mapview::MapCamera> camera =
        mapController_ ? mapController_->camera() : std::nullopt;
    // Fitting needs a view with a size; before the map has one, the camera stays put and the
    // location is only marked.
    if (camera && camera->hasSize()) {
        // In tablet portrait the bottom padding is a share of the device's height, so the location
        // is framed above that band; elsewhere it equals the other margins.
        const double bottom =
            DeviceManager::isTabletPortrait(this)
                ? DeviceManager::logicalSizeOf(this).height() * kTabletPortraitBottomBand
                : kDetailsMargin;
        // The current zoom is the upper limit, so focusing may zoom out but not in. At zoom 12, a
        // location that would fit at 16 is shown at 12, and one that needs 9 is shown at 9.
        const mapview::CameraFit fit{
            .bounds = *bounds,
            .padding = QMarginsF(kDetailsMargin, kDetailsMargin, kDetailsMargin, bottom),
            .minZoom = 0,
            .maxZoom = camera->zoom()};
        runDetached(this, mapController_->fitCamera(fit), [](mapview::MoveOutcome) {});
    }
    // Stored records are marked in the layer cubit from the locator, inline ones in this screen's
    // own cubit.
    if (const auto* stored = std::get_if<DetailsMapStoredRecord>(&location); stored && *stored) {
        layerTaps_->emphasizeLocation(*stored);
    } else if (const auto* record = std::get_if<DetailsMapInlineRecord>(&location);
               record && *record) {
        inlineSelection_->setLocation(*record);
    }
}

void JobLocationDetailsMap::openInlineDetails(std::shared_ptr<IDetailsWidget> host,
                                              std::int64_t jobId, DetailsMapInlineRecord location,
                                              QString editKey) {
    // The type is asked first and the page is built in the callback, which holds the host and the
    // record by shared pointer until the answer is there.
    runDetached(this, detailsMapTypeTakesRequests(location->locationTypeId),
                [this, host, jobId, location, editKey](bool supports) {
                    // The record is const and shared with the map, so the page gets a clone.
                    loadPage(host, std::make_shared<LocationDetailsRootContainer>(
                                       location->clone(),
                                       LocationDetailsRootContainer::JobValues{
                                           .jobId = jobId,
                                           .editLocationSharedDefinitionKey = editKey,
                                           .supportsRequestForChange = supports,
                                           .locationId = location->id,
                                           .locationTypeId = location->locationTypeId,
                                           .locationTypeName = location->locationTypeName}));
                });
}

void JobLocationDetailsMap::openStoredDetails(std::shared_ptr<IDetailsWidget> host,
                                              std::int64_t jobId, DetailsMapStoredRecord record,
                                              QString editKey) {
    // The map record is read again with its attributes before the page opens. Whether changes can
    // be requested comes from the record's own type, so no type lookup is needed here, unlike for
    // an inline location.
    runDetached(this, detailsMapFullLocation(record),
                [this, host, jobId, record, editKey](std::shared_ptr<LocationModel> loaded) {
                    // Gone since it was drawn: nothing opens, and its emphasis stays.
                    if (!loaded) {
                        return;
                    }
                    // A reference is enough, as the callback's copy of record keeps the type
                    // alive.
                    const LocationTypeModel& type = record->locationType;
                    // The ids and the name are read from record, not from loaded: loaded is moved
                    // in the same argument list, where the order of evaluation is not fixed.
                    loadPage(host,
                             std::make_shared<LocationDetailsRootContainer>(
                                 std::move(loaded),
                                 LocationDetailsRootContainer::JobValues{
                                     .jobId = jobId,
                                     .editLocationSharedDefinitionKey = editKey,
                                     .supportsRequestForChange = type.supportsRequestForChange,
                                     .locationId = record->id,
                                     .locationTypeId = type.id,
                                     .locationTypeName = type.name}));
                });
}

void JobLocationDetailsMap::loadPage(const std::shared_ptr<IDetailsWidget>& host,
                                     std::shared_ptr<LocationDetailsRootContainer> page) {
    // The close button may still be used after this screen is gone, so it watches the screen, the
    // host and the inline selection without owning them. The layer cubit, taken from the locator,
    // is held by a shared pointer.
    const QPointer<JobLocationDetailsMap> screen(this);
    const std::weak_ptr<IDetailsWidget> shownIn = host;
    const std::weak_ptr<SelectInlineLocationCubit> inlineSelection = inlineSelection_;
    const std::shared_ptr<SelectLocationOnMapLayerCubit> layerTaps = layerTaps_;
    auto* close =
        new DefaultCloseButton([screen, shownIn, inlineSelection, layerTaps](QWidget* context) {
            // Both marks are cleared whichever kind of location the page shows, as the button does
            // not know the kind.
            if (const auto selection = inlineSelection.lock()) {
                selection->clearLocations();
            }
            layerTaps->clearLocationSelection();
            if (const auto shown = shownIn.lock()) {
                // Once the screen is gone, the context passed to the button stands in for it.
                shown->closeWithoutTypeChecking(screen ? screen.data() : context);
            }
        });
    // The page receives its close button and its host before the host is asked to load it.
    page->initRootContainer(this, close, host);
    // The signal goes out whatever the load returned, and the callback's copy of the page keeps it
    // alive until then.
    runDetached(this, host->loadContent(page, this),
                [this, page](bool) { emit detailsLoaded(page); });
}

// Leaves for home, closes the details, schedules the return to the job's page and drops the layer
// choice.
void JobLocationDetailsMap::back() {
    // Going home removes this screen later: what the steps need is taken first.
    const std::shared_ptr<IDetailsWidget> host = detailsHost_;
    const std::shared_ptr<JobLocationMapFilterCubit> filter = filter_;
    if (AppRouter* router = AppRouter::appRouter()) {
        router->goNamed(AppRoutes::kHomeNavigation);
    }
    if (host) {
        host->closeWithoutTypeChecking(this);
    }
    // The timer hangs on the application and calls a function that needs no instance, so it still
    // fires when this screen has been deleted in the meantime.
    QTimer::singleShot(kBackStepDelayMs, QCoreApplication::instance(),
                       &JobLocationDetailsMap::takeBackThePageOfTheMap);
    // An empty list means no choice, so the next job's map does not inherit this one's layers.
    filter->setLayerSelection({});
}

// Takes one page off the shared stack of pages to go back to and, if it is a job's page, selects
// that job's card in the expanded view.
void JobLocationDetailsMap::takeBackThePageOfTheMap() {
    auto& pages = IDetailsWidget::backableRootContainerStack();
    if (pages.isEmpty()) {
        return;
    }
    // The entry is popped before its kind is known: a page of another kind, or a missing job list,
    // still uses it up and selects nothing.
    const std::shared_ptr<RootContainer> top = pages.pop();
    const auto jobPage = std::dynamic_pointer_cast<JobDetailsRootContainer>(top);
    if (!jobPage || !sl().isRegistered<JobListCubit>()) {
        return;
    }
    // Runs without an owner, since the map screen may no longer exist.
    runDetached(sl().get<JobListCubit>()->selectCard(jobPage->containerData().id,
                                                     DrawerView::expandedView));
}

}  // namespace tarnwell
