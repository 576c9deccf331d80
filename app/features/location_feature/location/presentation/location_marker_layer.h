#pragma once

#include <memory>
#include <vector>

#include "features/location_feature/location/presentation/location_batch_state.h"
#include "features/location_feature/location/presentation/location_map_shapes.h"
#include "features/location_feature/location/presentation/location_overlay_layer.h"

namespace tarnwell {

namespace mapview {
class MarkerLayer;
}

// The point locations of one location layer as markers: one per location, or one per position
// of a multipoint, each in the symbol of the location's renderer or in the location's icon and
// colour. The markers of the tapped locations stand first, enlarged. Rebuilds also when the
// display's pixel ratio changes.
class LocationMarkerLayer : public LocationOverlayLayer {
public:
    LocationMarkerLayer(bool ignoreLayerSelection, std::int64_t layerId, MapLocations locations,
                        LocationLayerContext context, QObject* parent = nullptr);
    ~LocationMarkerLayer() override;

    void devicePixelRatioChanged(qreal ratio) override;

    const MapLocations& locations() const { return locations_; }
    // The markers of the last completed batch, location after location.
    std::vector<MapLocationMarker> markers() const;
    // The canvas layer that shows them.
    const mapview::MarkerLayer& markerLayer() const { return *markerLayer_; }
    // How many batches completed and were kept.
    int completedBatches() const { return state_->completed(); }

    // The enlarged look of a marker of a tapped location, made anew at every call.
    static std::shared_ptr<const LocationMarkerView> getSelectedMarkerIcon(
        const MapLocationMarker& marker);

protected:
    void beginBatch() override;
    void showShapes() override;

private:
    MapLocations locations_;
    std::shared_ptr<LocationBatchState<MapLocationMarker>> state_;
    mapview::MarkerLayer* markerLayer_;
};

}  // namespace tarnwell
