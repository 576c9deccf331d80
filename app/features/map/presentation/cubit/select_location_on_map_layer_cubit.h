#pragma once

#include <QCoroTask>
#include <cstdint>
#include <memory>
#include <set>

#include "core/domain/models/geometry_extent.h"
#include "core/presentation/state/state_holder.h"
#include "features/location_feature/location/presentation/i_location_tap_selection.h"
#include "select_location_on_map_layer_state.h"

namespace tarnwell {

class LayerSelectionModel;
class LocationSelectionViewModel;

// The one tap-selection holder of the location layers, which the root view hands to the whole
// view tree. Starts in SelectLocationOnMapLayerInitState; drops a state of the current kind.
class SelectLocationOnMapLayerCubit : public StateHolder<SelectLocationOnMapLayerState>,
                                      public ILocationTapSelection {
public:
    // Without a view model, the locator's is read at each tap.
    explicit SelectLocationOnMapLayerCubit(
        std::shared_ptr<LocationSelectionViewModel> viewModel = nullptr)
        : StateHolder(SelectLocationOnMapLayerInitState()), viewModel_(std::move(viewModel)) {}

    // The start state, then a tap state with the locations on screen that the box hits: those
    // of a type whose layer the user has selected, with a stored geometry that intersects the
    // box, in on-screen order. A location whose geometry cannot be read is skipped (and said so
    // once in the developer log), so that the others can still be tapped. True on a hit; a
    // failing read of the layer selections fails the task after the start state.
    [[nodiscard]] QCoro::Task<bool> tapOnLayer(GeometryExtent extent);

    // The start state, then a tap state with the location alone.
    void emphasizeLocation(std::shared_ptr<const MapLocationModel> location);
    // The start state, then a tap state without locations.
    void clearLocationSelection();

    const StateHolderBase& changes() const override { return *this; }
    Phase tapPhase() const override;
    QSet<std::int64_t> tappedLocationIds() const override;

private:
    static bool isOnSelectedLayer(
        const MapLocationModel& location,
        const std::vector<std::shared_ptr<const LayerSelectionModel>>& layers);
    bool isHit(const MapLocationModel& location, const GeometryExtent& extent);

    // The start state, then a tap state with the locations.
    void selectLocations(SelectLocationOnMapLayerState::Locations locations);

    std::shared_ptr<LocationSelectionViewModel> viewModel_;
    // Locations already reported unreadable.
    std::set<std::int64_t> reportedUnreadable_;
};

}  // namespace tarnwell
