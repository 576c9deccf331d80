/*
 * Shows point locations as markers that are computed in asynchronous batches. beginBatch() starts
 * one step per location and lets the batch run detached; when it is still the latest as it ends,
 * the shared state keeps its markers and calls back, and showShapes() puts them on the canvas.
 * showShapes() combines the kept markers with the current tap selection, so a change of selection
 * can be shown without a new batch.
 */
#include "features/location_feature/location/presentation/location_marker_layer.h"

#include "core/presentation/utils/detached_task.h"
#include "features/location_feature/location/presentation/i_location_tap_selection.h"
#include "features/location_feature/location/presentation/location_marker_steps.h"
#include "mapview/marker_layer.h"

namespace tarnwell {

LocationMarkerLayer::LocationMarkerLayer(bool ignoreLayerSelection, std::int64_t layerId,
                                         MapLocations locations, LocationLayerContext context,
                                         QObject* parent)
    : LocationOverlayLayer(ignoreLayerSelection, layerId, std::move(context), parent),
      locations_(std::move(locations)),
      state_(std::make_shared<LocationBatchState<MapLocationMarker>>()),
      markerLayer_(static_cast<mapview::MarkerLayer*>(
          stack().add(std::make_unique<mapview::MarkerLayer>()))) {
    state_->setOnCompleted([this] {
        showShapes();
        requestRepaint();
    });
    // This comes last, when the members and the callback are in place. From the base constructor a
    // virtual call would not reach this class's beginBatch() and showShapes().
    start();
}

LocationMarkerLayer::~LocationMarkerLayer() {
    // A detached batch shares the state and can end after the layer is gone; the callback holds a
    // bare this and would then run on a destroyed object.
    state_->setOnCompleted(nullptr);
}

void LocationMarkerLayer::devicePixelRatioChanged(qreal ratio) {
    // Compared before the base class is told, since it may replace the ratio in the context and
    // the change would go unnoticed. A new ratio needs new markers because picture looks are made
    // for it.
    const bool changed = ratio != context().devicePixelRatio;
    LocationOverlayLayer::devicePixelRatioChanged(ratio);
    if (changed) {
        rebuild();
    }
}

std::vector<MapLocationMarker> LocationMarkerLayer::markers() const {
    std::vector<MapLocationMarker> all;
    for (const auto& ofLocation : state_->shapes()) {
        all.insert(all.end(), ofLocation.begin(), ofLocation.end());
    }
    return all;
}

std::shared_ptr<const LocationMarkerView> LocationMarkerLayer::getSelectedMarkerIcon(
    const MapLocationMarker& marker) {
    return location_marker_steps::selectedLookOf(marker);
}

void LocationMarkerLayer::beginBatch() {
    // Taking the generation voids a batch still running, but its predecessor's kept markers stay
    // until this one completes.
    const std::uint64_t generation = state_->begin();
    // One resolutions object is shared by all steps of this batch, and the next batch starts with
    // a fresh one.
    auto resolutions = std::make_shared<BatchRendererResolutions>(context().markerRenderers);
    std::vector<QCoro::Task<std::vector<MapLocationMarker>>> steps;
    steps.reserve(locations_.size());
    for (const auto& location : locations_) {
        steps.push_back(location_marker_steps::locationMarkers(location, resolutions,
                                                               context().devicePixelRatio));
    }
    runDetached(runLocationBatch(state_, generation, std::move(steps)));
}

void LocationMarkerLayer::showShapes() {
    const auto& tap = context().tapSelection;
    // Without a tap selection the phase is none, and every marker gets its normal look.
    const auto phase = tap ? tap->tapPhase() : ILocationTapSelection::Phase::none;
    const auto ids = tap ? tap->tappedLocationIds() : QSet<std::int64_t>();
    markerLayer_->setMarkers(
        location_marker_steps::markerLayerContentOf(state_->shapes(), phase, ids));
}

}  // namespace tarnwell
