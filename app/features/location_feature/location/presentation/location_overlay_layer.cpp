/*
 * Keeps a stack of map layers in step with two state holders. A change of visibility runs rebuild,
 * which begins a new batch and shows the shapes again; a change of the tap selection only shows
 * the stored shapes in their new look. Both paths end in the subclass's overrides, so start has to
 * wait until the subclass has made everything they use.
 */
#include "features/location_feature/location/presentation/location_overlay_layer.h"

#include "core/presentation/state/state_holder_base.h"
#include "features/layer_selection/presentation/cubit/layer_visibility_cubit.h"
#include "features/location_feature/location/presentation/i_location_tap_selection.h"
#include "features/location_feature/location/presentation/location_layer_selection.h"

namespace tarnwell {

LocationOverlayLayer::LocationOverlayLayer(bool ignoreLayerSelection, std::int64_t layerId,
                                           LocationLayerContext context, QObject* parent)
    : MapLayer(parent),
      ignoreLayerSelection_(ignoreLayerSelection),
      layerId_(layerId),
      context_(std::move(context)) {
    connect(&stack_, &MapLayer::repaintRequested, this, &MapLayer::repaintRequested);
    stack_.devicePixelRatioChanged(context_.devicePixelRatio);
}

LocationOverlayLayer::~LocationOverlayLayer() {
    // Cuts the connections while the members still exist; the QObject base would do it only after
    // context_ and stack_ are gone.
    for (const auto& connection : connections_) {
        disconnect(connection);
    }
}

void LocationOverlayLayer::start() {
    if (context_.layerVisibility) {
        connections_.push_back(connect(context_.layerVisibility.get(),
                                       &StateHolderBase::stateChanged, this,
                                       [this] { rebuild(); }));
    }
    if (context_.tapSelection) {
        connections_.push_back(connect(&context_.tapSelection->changes(),
                                       &StateHolderBase::stateChanged, this,
                                       [this] { showShapes(); }));
    }
    // The connections tell only of later changes, so this first rebuild takes in the states as
    // they stand now.
    rebuild();
}

void LocationOverlayLayer::rebuild() {
    hidden_ = !ignoreLayerSelection_ && location_layer_selection::isSwitchedOffNow(layerId_);
    if (!hidden_) {
        beginBatch();
    }
    // Runs for a hidden layer too, so its stack follows the current taps although paint skips it.
    showShapes();
    requestRepaint();
}

void LocationOverlayLayer::paint(QPainter& painter, const mapview::MapCamera& camera) {
    if (!hidden_) {
        stack_.paint(painter, camera);
    }
}

void LocationOverlayLayer::devicePixelRatioChanged(qreal ratio) {
    context_.devicePixelRatio = ratio;
    stack_.devicePixelRatioChanged(ratio);
}

}  // namespace tarnwell
