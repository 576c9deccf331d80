#pragma once

#include <memory>

namespace tarnwell {

class IMainMapLayerState;
class LayerSelectionModel;

// What a switched layer changes on the main map. Only the job and property layers (found by
// their names as dataset names) are shown or hidden here: selected below their zoom level they
// only keep that level, selected at or above it they show once the current frame is over, and
// deselected they hide then. The flags of the map state follow at once. A collaborator the
// locator does not hold leaves its layer alone.
class MapLayerVisibilityStep {
public:
    // The zoom the list uses: the main map's last camera zoom, else the stored "zoom" when it is
    // a number, else 16.
    static double currentZoom(const IMainMapLayerState* map);

    static void apply(const LayerSelectionModel& layer, double currentZoom,
                      const std::shared_ptr<IMainMapLayerState>& map);
};

}  // namespace tarnwell
