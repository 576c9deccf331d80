#pragma once

#include <memory>
#include <optional>

#include "features/map/current_location/presentation/cubit/location_state.h"
#include "features/map/current_location/presentation/notifier/alignment_mode.h"
#include "mapview/current_location_layer.h"

namespace tarnwell {

class LocationCubit;
class MapDetailsStateNotifier;

// The device's position on a map whose follow mode a LocationCubit holds. When it is made, and
// on every state but the centre state, it picks its alignment mode: never while unfollowed,
// always while following, else the mode the shared notifier holds, or once when it holds none.
// It writes the mode into the notifier, which tells nobody, so the next main map starts from it.
class MyLocationLayer : public mapview::CurrentLocationLayer {
    Q_OBJECT
public:
    // Neither holder may be null; source and controller are the map's and may go first.
    MyLocationLayer(std::shared_ptr<MapDetailsStateNotifier> notifier,
                    std::shared_ptr<LocationCubit> locationCubit, mapview::PositionSource* source,
                    mapview::AnimatedMapController* controller);

    static AlignmentMode modeFor(const LocationState& state, std::optional<AlignmentMode> stored);

private:
    // Picks the mode for the holder's state and stores it in the notifier.
    static AlignmentMode pickAndStore(MapDetailsStateNotifier& notifier,
                                      const LocationState& state);
    void stateChanged();

    std::shared_ptr<MapDetailsStateNotifier> notifier_;
    std::shared_ptr<LocationCubit> locationCubit_;
};

}  // namespace tarnwell
