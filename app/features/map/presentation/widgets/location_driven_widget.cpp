/*
 * Turns map locations into a stack of layers through a chain of detached coroutines whose
 * callbacks run on the widget. rebuild() picks an extent, startQuery() numbers the request and
 * sends it with the current layer selections and zoom, and queryAnswered() either drops the answer
 * or hands it to buildStack(). The generation counter is the shared state that keeps overlapping
 * queries apart, so every new query has to go through startQuery(). Taps take a second path:
 * tapStateChanged() moves the camera and starts loading the record, and openTappedLocation() shows
 * its page once that load ends. Failures are reported and turned into plain values inside the
 * coroutines, so the callbacks test a flag or a null instead of catching.
 */
#include "location_driven_widget.h"

#include <QDebug>
#include <exception>
#include <utility>

#include "core/domain/models/map_geometry/map_geometry.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/json_reader.h"
#include "core/utils/service_locator.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/enterprise_job_feature/enterprise_job/domain/models/enterprise_job_map_location_model.h"
#include "features/layer_selection/data/models/layer_selection_model.h"
#include "features/location_feature/location/presentation/generate_location_layer.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/presentation/cubit/location_layer_load_data_cubit.h"
#include "features/map/presentation/cubit/select_location_on_map_layer_cubit.h"
#include "features/map/presentation/utils/selection_camera.h"
#include "features/map/presentation/widgets/details/map_details_page_opener.h"
#include "features/map/presentation/widgets/details/map_details_placeholder_page_factory.h"
#include "features/register_feature/register/domain/models/register_map_location_model.h"
#include "mapview/animated_map_controller.h"
#include "mapview/map_view.h"

namespace tarnwell {

namespace {

using HostLayerVisibility = LocationBusinessDataService::LayerVisibility;

// The arguments come by value because the coroutine suspends, and references could dangle by the
// time it resumes.
QCoro::Task<std::vector<MapLocationModel>> registeredLocationQuery(
    GeometryExtent extent, std::vector<HostLayerVisibility> layers, double zoom) {
    // No stored registration fails the query: the last stack stays.
    const std::int64_t erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    // The local pointer keeps the service alive until the awaited read has finished.
    const std::shared_ptr<LocationBusinessDataService> service =
        sl().get<LocationBusinessDataService>();
    co_return co_await service->getLocationsByExtent(erpInstanceId, extent, std::move(layers),
                                                     zoom);
}

// Reporting does not rethrow; each caller goes on with a fallback of its own.
void reportHostFailure(const char* what, const std::exception& error) {
    CrashReporter::recordException(error);
    qDebug().noquote() << what << error.what();
}

// The pointer is held by value, so the location lives as long as its attributes are loading.
QCoro::Task<std::shared_ptr<LocationModel>> ownLocationRecord(
    std::shared_ptr<const MapLocationModel> location) {
    co_return co_await location->loadAttributes();
}

// The run-time type of the record decides the kind, and whatever matches neither cast counts as a
// plain location. A null would land there too, so openTappedLocation() rules it out first.
MapDetailsKind detailsKindOf(const std::shared_ptr<LocationModel>& model) {
    if (std::dynamic_pointer_cast<RegisterMapLocationModel>(model)) {
        return MapDetailsKind::registerRecord;
    }
    if (std::dynamic_pointer_cast<EnterpriseJobMapLocationModel>(model)) {
        return MapDetailsKind::enterpriseJob;
    }
    return MapDetailsKind::location;
}

// A group without layers is the empty view of a geometry type that draws nothing.
bool isEmptyLocationLayer(const mapview::MapLayer& layer) {
    const auto* group = dynamic_cast<const mapview::LayerGroup*>(&layer);
    return group != nullptr && group->size() == 0;
}

}  // namespace

// The load and tap holders are dereferenced here, so they must be set. Both lists start as empty
// vectors rather than null, because startQuery() and buildStack() dereference them before the
// first load has ended.
LocationDrivenWidget::LocationDrivenWidget(mapview::AnimatedMapController* cameraController,
                                           std::shared_ptr<IDetailsWidget> detailsWidget,
                                           Collaborators collaborators, QObject* parent)
    : MapLayer(parent),
      cameraController_(cameraController),
      detailsWidget_(std::move(detailsWidget)),
      loadData_(std::move(collaborators.loadData)),
      tapSelection_(std::move(collaborators.tapSelection)),
      locationCubit_(std::move(collaborators.locationCubit)),
      layerContext_(collaborators.layerContext ? std::move(*collaborators.layerContext)
                                               : LocationLayerContext::fromServiceLocator(1.0)),
      query_(collaborators.query ? std::move(collaborators.query)
                                 : LocationQuery(&registeredLocationQuery)),
      recordLoader_(collaborators.recordLoader ? std::move(collaborators.recordLoader)
                                               : RecordLoader(&ownLocationRecord)),
      pages_(collaborators.pages ? std::move(collaborators.pages)
                                 : MapDetailsPlaceholderPageFactory::registeredOrDefault()),
      viewModel_(sl().get<LocationSelectionViewModel>()),
      locationTypes_(std::make_shared<std::vector<std::shared_ptr<const LocationTypeModel>>>()),
      layerSelections_(std::make_shared<std::vector<std::shared_ptr<const LayerSelectionModel>>>()),
      previousLoadKind_(loadData_->state().kind()) {
    // The stack is painted through this layer, so its repaint requests have to be passed on.
    connect(&stack_, &MapLayer::repaintRequested, this, &MapLayer::requestRepaint);
    connect(loadData_.get(), &StateHolderBase::stateChanged, this,
            &LocationDrivenWidget::loadStateChanged);
    connect(tapSelection_.get(), &StateHolderBase::stateChanged, this,
            &LocationDrivenWidget::tapStateChanged);
    // The view model is shared, so what an earlier host left there is cleared before the loads
    // below use it.
    viewModel_->reset();
    runDetached(this, loadInitialLists(viewModel_),
                [this](InitialLists lists) { initialListsLoaded(std::move(lists)); });
    // Unless the lists are already there, this query carries no layers and its answer draws
    // nothing. Usually it is query 1, and the one started by initialListsLoaded() is query 2;
    // should answer 1 come last, it is dropped because 1 is not 2.
    rebuild();
}

LocationDrivenWidget::~LocationDrivenWidget() {
    viewModel_->reset();
}

// A record still loading opens in the new host, since openTappedLocation() reads the member only
// when the load is over.
void LocationDrivenWidget::setDetailsWidget(std::shared_ptr<IDetailsWidget> detailsWidget) {
    detailsWidget_ = std::move(detailsWidget);
}

// Static, with the view model held by value, so the coroutine does not touch the widget while it
// is suspended.
QCoro::Task<LocationDrivenWidget::InitialLists> LocationDrivenWidget::loadInitialLists(
    std::shared_ptr<LocationSelectionViewModel> viewModel) {
    InitialLists lists;
    try {
        // Both reads start before either is awaited.
        auto types = viewModel->loadLocationTypes();
        auto layers = viewModel->loadLayers();
        lists.locationTypes = co_await std::move(types);
        lists.layerSelections = co_await std::move(layers);
    } catch (const std::exception& error) {
        // Nothing is drawn until the next host loads them.
        reportHostFailure("The map's location layers could not be loaded:", error);
        // Types that were read before the layers failed are thrown away as well, so the caller
        // gets both lists or neither.
        lists = {};
    }
    co_return lists;
}

// The lists are replaced as a pair. The load counts as done and a query starts even after a
// failure, then with the earlier lists.
void LocationDrivenWidget::initialListsLoaded(InitialLists lists) {
    if (lists.locationTypes && lists.layerSelections) {
        locationTypes_ = std::move(lists.locationTypes);
        layerSelections_ = std::move(lists.layerSelections);
    }
    initialLoadDone_ = true;
    rebuild();
}

// The holder's extent counts only while its state is a refresh that carries one. In any other
// state, such as a refresh start, the visible bounds are used.
void LocationDrivenWidget::rebuild() {
    const std::optional<GeometryExtent>& refreshed = loadData_->state().extent();
    startQuery(loadData_->state().kind() == LocationLayerLoadDataState::Kind::refresh && refreshed
                   ? *refreshed
                   : defaultExtent());
}

void LocationDrivenWidget::loadStateChanged() {
    using Kind = LocationLayerLoadDataState::Kind;
    // The exchange stores the new kind and returns the old one, so every change must pass through
    // here. A refresh start followed by a refresh rebuilds; a second refresh straight after it
    // does not.
    const Kind previous = std::exchange(previousLoadKind_, loadData_->state().kind());
    if (previous == Kind::refreshStart && previousLoadKind_ == Kind::refresh) {
        rebuild();
    }
}

void LocationDrivenWidget::startQuery(GeometryExtent extent) {
    std::vector<HostLayerVisibility> layers;
    layers.reserve(layerSelections_->size());
    for (const std::shared_ptr<const LayerSelectionModel>& selection : *layerSelections_) {
        layers.push_back({selection->locationTypeId(), selection->visibleZoomLevel()});
    }
    // The query function, extent, layers and zoom are handed over by value, so later changes to
    // the widget do not reach a running query. Raising the counter here makes each earlier query
    // stale at once.
    runDetached(this, runQuery(query_, ++generation_, extent, std::move(layers), currentZoom()),
                [this](QueryAnswer answer) { queryAnswered(std::move(answer)); });
}

QCoro::Task<std::shared_ptr<LocationModel>> LocationDrivenWidget::tappedLocationRecord(
    RecordLoader loader, std::shared_ptr<const MapLocationModel> location) {
    try {
        // The loader lives in this coroutine's frame, so anything it captured stays valid until
        // the await is over.
        co_return co_await loader(std::move(location));
    } catch (const std::exception& error) {
        // No page then; the camera moves all the same.
        reportHostFailure("The tapped location could not be loaded:", error);
    }
    // The null tells openTappedLocation() to open nothing.
    co_return std::shared_ptr<LocationModel>();
}

QCoro::Task<LocationDrivenWidget::QueryAnswer> LocationDrivenWidget::runQuery(
    LocationQuery query, std::uint64_t generation, GeometryExtent extent,
    std::vector<HostLayerVisibility> layers, double zoom) {
    // The number is set before the await, so a failed answer can be matched to its query too.
    QueryAnswer answer{.generation = generation};
    try {
        answer.locations = co_await query(extent, std::move(layers), zoom);
    } catch (const std::exception& error) {
        reportHostFailure("The map's locations could not be read:", error);
        answer.failed = true;
    }
    co_return answer;
}

void LocationDrivenWidget::queryAnswered(QueryAnswer answer) {
    // Only the newest query is shown, and the taps must hit what is shown.
    if (answer.generation != generation_) {
        return;
    }
    // A failure leaves the stack and the view model's locations untouched but still counts as
    // answered, so isNewestQueryAnswered() does not wait forever.
    if (answer.failed) {
        answeredGeneration_ = answer.generation;
        return;
    }
    auto locations = std::make_shared<std::vector<std::shared_ptr<const MapLocationModel>>>();
    locations->reserve(answer.locations.size());
    // The reference is not const, so each location is moved into its shared pointer instead of
    // copied.
    for (MapLocationModel& location : answer.locations) {
        locations->push_back(std::make_shared<const MapLocationModel>(std::move(location)));
    }
    viewModel_->mapLocations = locations;
    buildStack(*locations);
    answeredGeneration_ = answer.generation;
}

// The selections used here are those the accepted query was sent with: initialListsLoaded() alone
// replaces them, and it starts a new query straight away.
void LocationDrivenWidget::buildStack(const MapLocations& locations) {
    stack_.clear();
    for (const std::shared_ptr<const LayerSelectionModel>& selection : *layerSelections_) {
        std::unique_ptr<mapview::MapLayer> layer =
            generateLocationLayer(*locationTypes_, locations, false, selection->layerId(),
                                  selection->locationTypeId(), layerContext_);
        // Selections that yield no layer or an empty group are skipped, so the stack can hold
        // fewer layers than there are selections.
        if (layer != nullptr && !isEmptyLocationLayer(*layer)) {
            stack_.add(std::move(layer));
        }
    }
    requestRepaint();
}

void LocationDrivenWidget::tapStateChanged() {
    const SelectLocationOnMapLayerState& state = tapSelection_->state();
    if (state.kind() != SelectLocationOnMapLayerState::Kind::tapOn || state.locations().empty()) {
        return;
    }
    // Holding the pointer keeps the location valid through the load, even if the tap state changes
    // meanwhile.
    const std::shared_ptr<const MapLocationModel> first = state.locations().front();
    if (first == nullptr) {
        return;
    }
    // Reading the geometry has its own try block, so a location with missing or malformed geometry
    // still reaches the load below.
    try {
        const Json geometry = json::parse(first->geometry.value_or(QString()));
        const GeometryExtent extent = MapGeometry::fromJson(geometry)->extent();
        SelectionCamera::fitThenReload(this, cameraController_, extent.toBounds(), locationCubit_);
    } catch (const std::exception& error) {
        // The page still opens; only the camera stays.
        reportHostFailure("The tapped location's geometry could not be read:", error);
    }
    runDetached(this, tappedLocationRecord(recordLoader_, first),
                [this](std::shared_ptr<LocationModel> model) { openTappedLocation(model); });
}

// The view is looked up only now, because the controller may have gone while the record was
// loading.
void LocationDrivenWidget::openTappedLocation(std::shared_ptr<LocationModel> model) {
    mapview::MapView* view = context();
    if (model == nullptr || view == nullptr) {
        return;
    }
    // The same kind chooses the page and the page type the close button checks, so the two must
    // not be worked out separately.
    const MapDetailsKind kind = detailsKindOf(model);
    MapDetailsPageOpener::open(
        detailsWidget_, pages_->makeLocationPage(model, kind),
        ICloseButton::closingWithTypeChecking(detailsWidget_, pages_->pageType(kind)), view);
}

// Without a controller or a camera the result is a default-constructed extent. Otherwise south and
// west become the minimums and north and east the maximums: bounds from 51 to 52 north and 4 to 5
// east give minLat 51, minLong 4, maxLat 52 and maxLong 5.
GeometryExtent LocationDrivenWidget::defaultExtent() const {
    const std::optional<mapview::MapCamera> camera =
        cameraController_ != nullptr ? cameraController_->camera() : std::nullopt;
    if (!camera) {
        return {};
    }
    const mapview::LatLngBounds bounds = camera->visibleBounds();
    return GeometryExtent{.minLat = bounds.south(),
                          .minLong = bounds.west(),
                          .maxLat = bounds.north(),
                          .maxLong = bounds.east()};
}

// Zoom 0 stands in when there is no camera, so a query can still be sent.
double LocationDrivenWidget::currentZoom() const {
    const std::optional<mapview::MapCamera> camera =
        cameraController_ != nullptr ? cameraController_->camera() : std::nullopt;
    return camera ? camera->zoom() : 0.0;
}

// The guarded pointer turns null when the controller is destroyed, so callers must expect a null
// view.
mapview::MapView* LocationDrivenWidget::context() const {
    return cameraController_ != nullptr ? cameraController_->view() : nullptr;
}

void LocationDrivenWidget::paint(QPainter& painter, const mapview::MapCamera& camera) {
    stack_.paint(painter, camera);
}

void LocationDrivenWidget::devicePixelRatioChanged(qreal ratio) {
    stack_.devicePixelRatioChanged(ratio);
}

}  // namespace tarnwell
