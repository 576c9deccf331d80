/*
 * Ties the layer's alignment mode to the follow state. Construction and later state changes share
 * one path: the stored mode is read from the notifier, combined with the state, written back and
 * handed to the layer. The stored mode is thus both input and output, and a state that is neither
 * follow nor unfollow keeps the last choice.
 */
#include "my_location_layer.h"

#include "core/presentation/theme/app_theme.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"

namespace tarnwell {

// The base is built before the members, so it reads the parameters while they still hold their
// pointers; the moves come after.
MyLocationLayer::MyLocationLayer(std::shared_ptr<MapDetailsStateNotifier> notifier,
                                 std::shared_ptr<LocationCubit> locationCubit,
                                 mapview::PositionSource* source,
                                 mapview::AnimatedMapController* controller)
    : CurrentLocationLayer(source,
                           mapview::CurrentLocationStyle::withAccuracy(smallTheme().primaryColor),
                           pickAndStore(*notifier, locationCubit->state()), controller),
      notifier_(std::move(notifier)),
      locationCubit_(std::move(locationCubit)) {
    connect(locationCubit_.get(), &StateHolderBase::stateChanged, this,
            &MyLocationLayer::stateChanged);
}

AlignmentMode MyLocationLayer::modeFor(const LocationState& state,
                                       std::optional<AlignmentMode> stored) {
    switch (state.kind()) {
        case LocationState::Kind::unfollow:
            return AlignmentMode::never;
        case LocationState::Kind::follow:
            return AlignmentMode::always;
        default:
            return stored.value_or(AlignmentMode::once);
    }
}

AlignmentMode MyLocationLayer::pickAndStore(MapDetailsStateNotifier& notifier,
                                            const LocationState& state) {
    const AlignmentMode mode = modeFor(state, notifier.alignmentMode());
    notifier.setAlignmentMode(mode);
    return mode;
}

void MyLocationLayer::stateChanged() {
    const LocationState& state = locationCubit_->state();
    // Centring changes neither the layer's mode nor the stored one. The constructor has no such
    // exit: there, the centre state takes the stored mode, or once.
    if (state.kind() == LocationState::Kind::centerMap) {
        return;
    }
    setAlignmentMode(pickAndStore(*notifier_, state));
}

}  // namespace tarnwell
