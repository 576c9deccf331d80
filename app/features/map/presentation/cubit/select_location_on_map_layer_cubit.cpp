/*
 * Resolves a tapped box to the shown locations under it and publishes them as the tap selection. A
 * tap reads the layer selections, then filters the view model's current list by layer and by
 * geometry. A selection made by code skips the filters but emits the same pair of states. The
 * phase and the ids are derived from the current state on request, so there is no second copy to
 * keep in step.
 */
#include "select_location_on_map_layer_cubit.h"

#include <QDebug>
#include <algorithm>
#include <exception>

#include "core/domain/models/api_geometry.h"
#include "core/domain/models/map_geometry/map_geometry.h"
#include "core/utils/json_reader.h"
#include "core/utils/service_locator.h"
#include "features/layer_selection/data/models/layer_selection_model.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"

namespace tarnwell {

QCoro::Task<bool> SelectLocationOnMapLayerCubit::tapOnLayer(GeometryExtent extent) {
    emitState(SelectLocationOnMapLayerTapOnStartState());
    // The local shared pointer keeps the view model alive while the read below is suspended.
    const std::shared_ptr<LocationSelectionViewModel> viewModel =
        viewModel_ ? viewModel_ : sl().get<LocationSelectionViewModel>();
    const auto layers = co_await viewModel->loadLayers();
    // The list the location layer shows now; a query ending meanwhile puts a new one in place.
    const auto shown = viewModel->mapLocations;
    SelectLocationOnMapLayerState::Locations hit;
    // Without a shown list or without layers the tap counts as a miss: the tap state still goes
    // out, with no locations.
    if (shown && layers) {
        for (const std::shared_ptr<const MapLocationModel>& location : *shown) {
            // The geometry check must come before isHit, which dereferences it. The layer test
            // comes first as well, because isHit parses JSON.
            if (location && location->geometry && isOnSelectedLayer(*location, *layers)
                && isHit(*location, extent)) {
                hit.push_back(location);
            }
        }
    }
    // Read before the list is moved into the state.
    const bool found = !hit.empty();
    emitState(SelectLocationOnMapLayerTapOnState(std::move(hit)));
    co_return found;
}

bool SelectLocationOnMapLayerCubit::isOnSelectedLayer(
    const MapLocationModel& location,
    const std::vector<std::shared_ptr<const LayerSelectionModel>>& layers) {
    return std::ranges::any_of(layers, [&location](const auto& layer) {
        return layer && layer->isSelected() && layer->locationTypeId()
               && layer->locationTypeId() == location.locationTypeId;
    });
}

bool SelectLocationOnMapLayerCubit::isHit(const MapLocationModel& location,
                                          const GeometryExtent& extent) {
    try {
        const auto shape =
            MapGeometry::fromGeometry(ApiGeometry::fromJson(json::parse(*location.geometry)));
        // A geometry that yields no shape is a miss without a warning; the warning is for what
        // throws.
        return shape && shape->isIntersect(extent);
    } catch (const std::exception& error) {
        if (reportedUnreadable_.insert(location.id).second) {
            qWarning().nospace() << "The map's location tap skips location " << location.id
                                 << ": its geometry cannot be read (" << error.what() << ")";
        }
    }
    return false;
}

void SelectLocationOnMapLayerCubit::emphasizeLocation(
    std::shared_ptr<const MapLocationModel> location) {
    selectLocations({std::move(location)});
}

void SelectLocationOnMapLayerCubit::clearLocationSelection() {
    selectLocations({});
}

void SelectLocationOnMapLayerCubit::selectLocations(
    SelectLocationOnMapLayerState::Locations locations) {
    emitState(SelectLocationOnMapLayerTapOnStartState());
    emitState(SelectLocationOnMapLayerTapOnState(std::move(locations)));
}

ILocationTapSelection::Phase SelectLocationOnMapLayerCubit::tapPhase() const {
    switch (state().kind()) {
        case SelectLocationOnMapLayerState::Kind::tapOnStart:
            return Phase::started;
        case SelectLocationOnMapLayerState::Kind::tapOn:
            return Phase::tapped;
        case SelectLocationOnMapLayerState::Kind::init:
            break;
    }
    return Phase::none;
}

// Empty in the init and start phases, whose states carry no locations.
QSet<std::int64_t> SelectLocationOnMapLayerCubit::tappedLocationIds() const {
    QSet<std::int64_t> ids;
    for (const auto& location : state().locations()) {
        if (location) {
            ids.insert(location->id);
        }
    }
    return ids;
}

}  // namespace tarnwell
