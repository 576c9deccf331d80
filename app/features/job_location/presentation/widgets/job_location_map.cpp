/*
 * Shows one job's locations on a map, in two loads that run one after the other. Showing the
 * widget starts the lookups; their end makes the map view, or moves the existing one back to its
 * start, and then builds the content. buildContent() empties the drawn group and the selections,
 * filters the job's data by the layer choice and loads the stored records, which showContent()
 * draws over the inline locations. A new filter state repeats only this second part. Both loads
 * carry a number from their own counter, by which the late end of an older one is recognised.
 */
#include "features/job_location/presentation/widgets/job_location_map.h"

#include <QDebug>
#include <QShowEvent>
#include <exception>

#include "core/analytics/screen_tracker.h"
#include "core/config/cubit/tile_cubit.h"
#include "core/config/widgets/attribution_widget.h"
#include "core/config/widgets/tile_layer_widget.h"
#include "core/presentation/routes/app_router.h"
#include "core/presentation/routes/app_routes.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/utils/log_event_in_background.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/utils/service_locator.h"
#include "features/job_location/domain/models/job_location_details_args.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_cubit.h"
#include "features/job_location/presentation/cubit/select_inline_location_cubit.h"
#include "features/job_location/presentation/cubit/select_location_on_map_cubit.h"
#include "features/job_location/presentation/utils/job_location_filter.h"
#include "features/job_location/presentation/utils/job_stored_locations.h"
#include "features/job_location/presentation/widgets/inline_location_layer.h"
#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/location_feature/location/presentation/generate_location_layer.h"
#include "features/location_feature/location/presentation/location_layer_context.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/location_feature/location_external_renderer/domain/models/location_external_renderer_model.h"
#include "features/map/current_location/data/geolocation_position_source.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "features/map/current_location/presentation/widgets/my_location_layer.h"
#include "features/map/presentation/cubit/select_location_on_map_layer_cubit.h"
#include "features/map/presentation/utils/map_tap_extent.h"
#include "mapview/animated_map_controller.h"
#include "mapview/camera_fit.h"
#include "mapview/layer_group.h"
#include "mapview/map_view.h"
#include "quillmere/src/core/i_geolocation.h"

namespace tarnwell {

namespace {

// The locator's instance, or none when nothing registered it.
template <typename T>
std::shared_ptr<T> jobMapServiceOrNone() {
    return sl().isRegistered<T>() ? sl().get<T>() : nullptr;
}

// A move of the camera that the user's own finger or mouse made, as opposed to a fling, a zoom
// step or any move of the program.
bool isPlainUserMoveOfJobMap(const mapview::MapEvent& event) {
    using Source = mapview::MapEventSource;
    return event.kind == mapview::MapEventKind::MoveStep
           && (event.source == Source::Drag || event.source == Source::MultiFinger
               || event.source == Source::DoubleTapDrag);
}

}  // namespace

// inlineSelection_ is read from the holders_ member, as the parameter has been moved from by then;
// this relies on holders_ being declared before it.
JobLocationMap::JobLocationMap(JobLocationsModel jobLocations, bool isInteractive,
                               bool isExpandable, mapview::AnimatedMapController* mapController,
                               JobModel job, Holders holders, QWidget* parent)
    : QWidget(parent),
      jobLocations_(std::move(jobLocations)),
      isInteractive_(isInteractive),
      isExpandable_(isExpandable),
      job_(std::move(job)),
      holders_(std::move(holders)),
      inlineSelection_(holders_.inlineSelection),
      locationSelectionViewModel_(sl().get<LocationSelectionViewModel>()),
      filterCubit_(sl().get<JobLocationMapFilterCubit>()),
      layerTapSelection_(sl().get<SelectLocationOnMapLayerCubit>()) {
    // The first lookups read the location types and renderers afresh, also for the main map.
    locationSelectionViewModel_->reset();
    if (mapController != nullptr) {
        mapController_ = mapController;
    } else {
        // Made without a view, since there is none until the first lookups end; buildMapView()
        // attaches it.
        ownController_ = std::make_unique<mapview::AnimatedMapController>(nullptr);
        mapController_ = ownController_.get();
    }
    connect(filterCubit_.get(), &StateHolderBase::stateChanged, this,
            &JobLocationMap::scheduleContent);
}

// mapController_ is a QPointer, so a handed-in controller that was destroyed earlier is skipped.
// Left to the QWidget base, the view would be deleted only after this class's members are gone.
JobLocationMap::~JobLocationMap() {
    // The controller first, also one handed in; then the clock, which the own one holds.
    if (mapController_) {
        mapController_->dispose();
    }
    ownController_.reset();
    // The layers call back into this map: they go before its members.
    delete mapView_;
}

mapview::AnimatedMapController* JobLocationMap::mapController() const {
    return mapController_;
}

mapview::MapOptions JobLocationMap::startOptions(bool isInteractive) {
    return mapview::MapOptions{
        .initialCenter = StoredMapCamera::centre().value_or(kDefaultCentre),
        .initialZoom = StoredMapCamera::zoom().value_or(kDefaultZoom),
        .initialRotation = 0,
        .minZoom = std::nullopt,
        .maxZoom = kMaxZoom,
        .interactive = isInteractive,
    };
}

void JobLocationMap::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window coming back from the task bar is no new showing of the map.
    if (!event->spontaneous()) {
        startLookups();
    }
}

void JobLocationMap::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout manages the view, so its size is set by hand. A resize before the first lookups
    // end finds no view; lookupsEnded() sets the size then.
    if (mapView_ != nullptr) {
        mapView_->setGeometry(rect());
    }
}

// Static, with the view model passed by value: the coroutine's frame shares its ownership, and a
// load still running when the map goes touches no member of the map. A failure is logged and
// becomes nullopt instead of an exception for the caller.
QCoro::Task<std::optional<IInlineLocationHost::Renderers>> JobLocationMap::loadLookups(
    std::shared_ptr<LocationSelectionViewModel> viewModel) {
    try {
        // The types are not used here; loadStoredLocations() asks the same view model for them
        // again.
        co_await viewModel->loadLocationTypes();
        const auto renderers = co_await viewModel->getAllExteranlRenderer();
        co_return Renderers(renderers->begin(), renderers->end());
    } catch (const std::exception& error) {
        qWarning() << "The job location map's lookups failed:" << error.what();
    }
    co_return std::nullopt;
}

void JobLocationMap::startLookups() {
    // If the widget is shown, hidden and shown again quickly, the two lookups carry 1 and 2. The
    // end of number 1 then no longer matches the counter and does not show the map; number 2 does.
    const unsigned generation = ++lookupGeneration_;
    // The place stays empty while the lookups run, basemap and all.
    if (mapView_ != nullptr) {
        mapView_->hide();
    }
    runDetached(this, loadLookups(locationSelectionViewModel_),
                [this, generation](std::optional<Renderers> renderers) {
                    lookupsEnded(generation, std::move(renderers));
                });
}

void JobLocationMap::lookupsEnded(unsigned generation, std::optional<Renderers> renderers) {
    // After a failed lookup the earlier renderers stay, none at first, and the map is shown all
    // the same. An outdated lookup still delivers its renderers, as this comes before the
    // generation check.
    if (renderers) {
        externalRenderers_ = std::move(*renderers);
    }
    if (generation != lookupGeneration_) {
        return;
    }
    if (mapView_ == nullptr) {
        buildMapView();
    } else {
        // The map comes back where it starts, and is fitted again once the content is drawn.
        const mapview::MapOptions start = startOptions(isInteractive_);
        // Centre, zoom and rotation are reset, but the size is taken from the present camera,
        // since the start options have none.
        mapView_->moveTo(mapview::MapCamera(start.initialCenter, start.initialZoom,
                                            start.initialRotation, mapView_->camera().size()));
    }
    // The widget may have been resized before the view was made, so the size is set before
    // showing. mapShown does not wait for the stored locations; contentShown reports those.
    mapView_->setGeometry(rect());
    mapView_->show();
    buildContent();
    emit mapShown();
}

void JobLocationMap::buildMapView() {
    mapView_ = new mapview::MapView(startOptions(isInteractive_), this);
    if (mapController_) {
        mapController_->attach(mapView_);
    }
    const std::shared_ptr<TileCubit> tiles = jobMapServiceOrNone<TileCubit>();
    mapView_->layers().add(std::make_unique<TileLayerWidget>(tiles));
    // The view's layers own the group, and content_ only points to it. The group stays in place
    // and just its children change, so new content keeps its position between the basemap and the
    // device's position.
    content_ = static_cast<mapview::LayerGroup*>(
        mapView_->layers().add(std::make_unique<mapview::LayerGroup>()));
    if (isInteractive_) {
        mapview::PositionSource* source = holders_.positionSource;
        // A source handed in wins over the geolocation service. With neither, source stays null
        // and is passed on as such.
        if (source == nullptr) {
            if (auto geolocation = jobMapServiceOrNone<quillmere::IGeolocation>()) {
                source = new GeolocationPositionSource(std::move(geolocation), this);
            }
        }
        const auto notifier = jobMapServiceOrNone<MapDetailsStateNotifier>();
        if (notifier && holders_.locationCubit) {
            mapView_->layers().add(std::make_unique<MyLocationLayer>(
                notifier, holders_.locationCubit, source, mapController_));
        }
    }
    // No system insets on a desktop window: the credits keep only their own margins.
    new AttributionWidget(mapView_, tiles);
    connect(mapView_, &mapview::MapView::mapEvent, this, &JobLocationMap::handleMapEvent);
}

void JobLocationMap::scheduleContent() {
    // A filter change emits two states at once; the content is built once for both.
    if (mapView_ == nullptr || contentScheduled_) {
        return;
    }
    contentScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Lowered before the build, so a state emitted while building queues another build
            // instead of being dropped.
            contentScheduled_ = false;
            buildContent();
        },
        Qt::QueuedConnection);
}

// Takes the ids and the view model by value for the same reason as loadLookups(): the map may be
// gone before the load ends. The service is fetched inside the try, so a failure there also ends
// in nullopt.
QCoro::Task<std::optional<JobLocationMap::StoredLocations>> JobLocationMap::loadStoredLocations(
    std::shared_ptr<LocationSelectionViewModel> viewModel, std::vector<std::int64_t> ids) {
    try {
        const auto types = co_await viewModel->loadLocationTypes();
        const auto service = sl().get<LocationBusinessDataService>();
        std::vector<MapLocationModel> rows = co_await service->getLocationsById(std::move(ids));
        StoredLocations stored{{types->begin(), types->end()}, {}};
        stored.records.reserve(rows.size());
        for (MapLocationModel& row : rows) {
            // Shared and const, because the same record is held both by the drawn content's input
            // and by the list that taps are tested against.
            stored.records.push_back(std::make_shared<const MapLocationModel>(std::move(row)));
        }
        co_return stored;
    } catch (const std::exception& error) {
        qWarning() << "The job's stored locations could not be loaded:" << error.what();
    }
    co_return std::nullopt;
}

void JobLocationMap::buildContent() {
    // Empty while the stored locations load; gone first, so the old inline layer does not fit
    // the camera to the old content on the reset below.
    content_->clear();
    if (isInteractive_ && holders_.tapSelection) {
        holders_.tapSelection->reset();
    }
    if (inlineSelection_) {
        inlineSelection_->reset();
    }
    layerTapSelection_->clearLocationSelection();
    // showContent() appends to this list and the inline layer can reach it through the host
    // interface, so without the clearing, records of the previous filter state would still answer
    // taps.
    tappableLocations_.clear();
    JobLocationsModel filtered =
        JobLocationFilter::filter(jobLocations_, filterCubit_->state().layerSelection());
    const unsigned generation = ++contentGeneration_;
    std::vector<std::int64_t> ids = JobStoredLocations::idsOf(filtered);
    // The handler keeps its own copy of the filtered data, so the inline layer is later made from
    // the same choice the ids came from, even if the filter has moved on.
    runDetached(this, loadStoredLocations(locationSelectionViewModel_, std::move(ids)),
                [this, generation, filtered](std::optional<StoredLocations> stored) {
                    showContent(generation, filtered, std::move(stored));
                });
}

void JobLocationMap::showContent(unsigned generation, const JobLocationsModel& filtered,
                                 std::optional<StoredLocations> stored) {
    // An older load that ends late would add records that are not drawn.
    if (generation != contentGeneration_) {
        return;
    }
    std::unique_ptr<mapview::MapLayer> storedLayers;
    // After a failed load storedLayers stays null and the inline locations are drawn alone;
    // contentShown is still emitted.
    if (stored) {
        tappableLocations_.insert(tappableLocations_.end(), stored->records.begin(),
                                  stored->records.end());
        jobLocationBounds_ = JobStoredLocations::boundsOf(stored->records);
        storedLayers = storedLocationLayers(*stored);
    }
    content_->clear();
    // Added after the records and their box are in place, because this layer gets the map as its
    // host and can ask it for the camera fit.
    content_->add(std::make_unique<InlineLocationLayer>(filtered, *this, inlineSelection_));
    if (storedLayers) {
        content_->add(std::move(storedLayers));
    }
    emit contentShown();
}

std::unique_ptr<mapview::MapLayer> JobLocationMap::storedLocationLayers(
    const StoredLocations& stored) const {
    auto layers = std::make_unique<mapview::LayerGroup>();
    // An exception ends the loop but not the drawing: the layers of the types handled before it
    // are still returned.
    try {
        const LocationLayerContext context =
            LocationLayerContext::fromServiceLocator(devicePixelRatioF());
        for (const auto& [typeId, group] : JobStoredLocations::byLocationType(stored.records)) {
            // These layers show whatever the user's layer choice on the main map.
            layers->add(
                generateLocationLayer(stored.locationTypes, group, true, -1, typeId, context));
        }
    } catch (const std::exception& error) {
        qWarning() << "The job's stored locations cannot be drawn:" << error.what();
    }
    return layers;
}

void JobLocationMap::setInlineLocationBounds(std::optional<mapview::LatLngBounds> bounds) {
    inlineLocationBounds_ = bounds;
}

void JobLocationMap::setMapExtent() {
    // A reference, not a copy. With a stored box over latitudes 10 to 12 and an inline box over 11
    // to 15, the stored box becomes 10 to 15 and the inline one stays. With only one box known, it
    // is extended by itself and does not change.
    std::optional<mapview::LatLngBounds>& box =
        jobLocationBounds_ ? jobLocationBounds_ : inlineLocationBounds_;
    if (!box || !mapController_) {
        return;
    }
    // Widened in place: the box taken holds the union afterwards.
    if (inlineLocationBounds_) {
        box->extend(*inlineLocationBounds_);
    }
    if (jobLocationBounds_) {
        box->extend(*jobLocationBounds_);
    }
    // A box around a single point has no size that could limit the zoom, so maxZoom sets the limit
    // there.
    const mapview::CameraFit fit{
        .bounds = *box,
        .padding = QMarginsF(kFitPadding, kFitPadding, kFitPadding, kFitPadding),
        .minZoom = 0,
        .maxZoom = kMaxZoom};
    // The outcome is dropped, as nothing here depends on whether the animation reaches its end.
    runDetached(this, mapController_->fitCamera(fit), [](mapview::MoveOutcome) {});
}

void JobLocationMap::handleMapEvent(const mapview::MapEvent& event) {
    if (event.kind == mapview::MapEventKind::Tap) {
        if (isInteractive_) {
            mapTap(event.screenPoint, event.position);
        } else {
            openFullScreenMap();
        }
        return;
    }
    handleCameraEvent(event);
}

void JobLocationMap::mapTap(QPointF screenPoint, mapview::LatLng tapped) {
    // This method is public and can be called before the first lookups have made the view, whose
    // camera the tap box needs.
    if (mapView_ == nullptr) {
        return;
    }
    const GeometryExtent box = MapTapExtent::around(mapView_->camera(), tapped);
    TappableLocations hits = tapTest_.hits(tappableLocations_, box);
    if (!holders_.tapSelection) {
        return;
    }
    // A tap that hits nothing clears the selection, so tapping the bare map deselects.
    if (hits.empty()) {
        holders_.tapSelection->reset();
    } else {
        holders_.tapSelection->setLocations(std::move(hits), screenPoint);
    }
}

void JobLocationMap::openFullScreenMap() {
    if (!isExpandable_) {
        return;
    }
    // Closing the details host may take this map's page with it: nothing of it is used after.
    JobLocationDetailsArgs args{jobLocations_, job_};
    IDetailsWidget::forceCloseAllDetailsWidgetWithoutTypeChecking(this);
    ScreenTracker::overwriteCurrentScreen(QString());
    logEventInBackground(kFullScreenEvent);
    // Without a router no page opens, though the details host has been closed and the event logged
    // by then.
    if (AppRouter* router = AppRouter::appRouter()) {
        router->goNamed(AppRoutes::kJobLocationDetailsMapScreen, std::move(args));
    }
}

void JobLocationMap::handleCameraEvent(const mapview::MapEvent& event) {
    // The program's own moves must not pass here: the fit from setMapExtent() would otherwise
    // clear the selection and end follow mode.
    if (!isInteractive_ || !isPlainUserMoveOfJobMap(event)) {
        return;
    }
    if (holders_.tapSelection) {
        holders_.tapSelection->reset();
    }
    // One drag sends many move steps; the state check lets the first of them end follow mode and
    // spares the holder the rest.
    if (holders_.locationCubit
        && holders_.locationCubit->state().kind() != LocationState::Kind::unfollow) {
        holders_.locationCubit->unfollowUserLocation();
    }
}

}  // namespace tarnwell
