/*
 * Loads what is needed to draw a job's inline locations, then turns the result into map layers.
 * Construction and every selection change start a refresh, which empties the group and launches a
 * detached load under a new generation number. When a load returns, the drawing step accepts it
 * only if it succeeded and is still the newest. It then reads the current selection and the host's
 * renderers, rebuilds the layers and reports back to the host before signalling the end of the
 * pass.
 */
#include "features/job_location/presentation/widgets/inline_location_layer.h"

#include <QDebug>
#include <QGuiApplication>

#include "core/presentation/utils/detached_task.h"
#include "core/utils/join_all.h"
#include "core/utils/service_locator.h"
#include "features/job_location/presentation/cubit/select_inline_location_cubit.h"
#include "features/job_location/presentation/utils/inline_location_pass.h"
#include "features/job_location/presentation/widgets/i_inline_location_host.h"
#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "mapview/marker_layer.h"
#include "mapview/polygon_layer.h"
#include "mapview/polyline_layer.h"

namespace tarnwell {

namespace {

using InlineLocationTypes = LocationSelectionViewModel::SharedList<LocationTypeModel>;

// The view model is taken by value so that the coroutine holds a share of it until the load has
// finished.
QCoro::Task<InlineLocationTypes> loadInlineLocationTypes(
    std::shared_ptr<LocationSelectionViewModel> viewModel) {
    InlineLocationTypes types = co_await viewModel->loadLocationTypes();
    co_return types;
}

QCoro::Task<std::vector<MapLocationModel>> loadInlineLocationsById(
    std::shared_ptr<LocationBusinessDataService> service, std::vector<std::int64_t> ids) {
    std::vector<MapLocationModel> locations = co_await service->getLocationsById(std::move(ids));
    co_return locations;
}

}  // namespace

InlineLocationLayer::InlineLocationLayer(JobLocationsModel jobLocations, IInlineLocationHost& host,
                                         SelectInlineLocationCubit* inlineSelection,
                                         QObject* parent)
    : LayerGroup(parent),
      jobLocations_(std::move(jobLocations)),
      host_(host),
      inlineSelection_(inlineSelection) {
    if (inlineSelection_) {
        connect(inlineSelection_, &StateHolderBase::stateChanged, this,
                &InlineLocationLayer::refresh);
    }
    refresh();
}

// Being static and given its own ids, the load touches no member of the layer while suspended. A
// std::exception from either side is logged and becomes nullopt.
QCoro::Task<std::optional<InlineLocationLayer::Loaded>> InlineLocationLayer::load(
    std::vector<std::int64_t> ids) {
    try {
        // Both start before either is awaited.
        auto types = loadInlineLocationTypes(sl().get<LocationSelectionViewModel>());
        auto locations =
            loadInlineLocationsById(sl().get<LocationBusinessDataService>(), std::move(ids));
        auto [loadedTypes, loadedLocations] =
            co_await joinBoth(std::move(types), std::move(locations));
        Loaded loaded;
        // A null type list is not a failure: the result still has a value, so drawing goes ahead
        // with no types.
        if (loadedTypes) {
            loaded.locationTypes.assign(loadedTypes->begin(), loadedTypes->end());
        }
        for (const MapLocationModel& location : loadedLocations) {
            loaded.loadedIds.push_back(location.id);
        }
        co_return loaded;
    } catch (const std::exception& error) {
        qWarning() << "The job's inline locations cannot be loaded:" << error.what();
    }
    co_return std::nullopt;
}

void InlineLocationLayer::refresh() {
    clear();
    // The number is captured by value. If a second refresh starts while load 1 is running,
    // generation_ becomes 2 and load 1's result is dropped, whichever finishes first.
    const unsigned generation = ++generation_;
    runDetached(
        this, load(InlineLocationPass::featureIds(jobLocations_)),
        [this, generation](std::optional<Loaded> loaded) { draw(generation, std::move(loaded)); });
}

void InlineLocationLayer::draw(unsigned generation, std::optional<Loaded> loaded) {
    // A failed load ends here too, leaving the group empty, the host's bounds as they were and
    // drawn() unsent.
    if (generation != generation_ || !loaded) {
        return;
    }
    using Kind = SelectInlineLocationState::Kind;
    // The selection is read now, not when the load began. If it has been destroyed, the QPointer
    // is null and the kind falls back to init, which lets the camera be fitted.
    const SelectInlineLocationState* state =
        inlineSelection_ ? &inlineSelection_->state() : nullptr;
    const Kind kind = state != nullptr ? state->kind() : Kind::init;
    InlineLocationPass::Inputs inputs;
    // The inputs only point at the job, the loaded lists and the host's renderers, so all of these
    // must stay alive until the pass returns.
    inputs.jobLocations = &jobLocations_;
    inputs.locationTypes = &loaded->locationTypes;
    inputs.loadedIds = &loaded->loadedIds;
    inputs.renderers = &host_.externalRenderers();
    if (state != nullptr && state->location() != nullptr) {
        inputs.selectedId = state->id();
    }
    inputs.devicePixelRatio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    InlineLocationDrawing drawing = InlineLocationPass::draw(inputs, host_.tappableLocations());
    // The flag lasts as long as the layer, since each selection change draws again and would
    // repeat the warning.
    if (drawing.unreadableGeometries > 0 && !unreadableGeometryLogged_) {
        unreadableGeometryLogged_ = true;
        qWarning() << "Job location features of an unsupported geometry type are not drawn:"
                   << drawing.unreadableGeometries;
    }
    clear();
    // Polygons over lines over markers.
    for (std::vector<mapview::Marker>& markers : drawing.markerLayers) {
        // The vectors are moved out of the drawing, so its layer lists must not be read after
        // these loops.
        add(std::make_unique<mapview::MarkerLayer>(std::move(markers)));
    }
    for (std::vector<mapview::Polyline>& lines : drawing.lineLayers) {
        add(std::make_unique<mapview::PolylineLayer>(std::move(lines)));
    }
    for (std::vector<mapview::Polygon>& polygons : drawing.polygonLayers) {
        add(std::make_unique<mapview::PolygonLayer>(std::move(polygons)));
    }
    // The bounds must reach the host before setMapExtent(), which fits the camera to the inline
    // locations as well; the other way round it would work from the previous pass's box.
    host_.setInlineLocationBounds(drawing.bounds);
    // Opening or closing an inline location's details moves the camera itself.
    if (kind != Kind::set && kind != Kind::clear) {
        host_.setMapExtent();
    }
    emit drawn();
}

}  // namespace tarnwell
