#pragma once

#include <QtGlobal>
#include <memory>

namespace tarnwell {

class IExternalRendererLookup;
class ILocationTapSelection;
class LayerVisibilityCubit;

// What the location layers take from their surroundings; all of it outlives the layers, which
// hold it.
struct LocationLayerContext {
    // Every state of it rebuilds every layer.
    std::shared_ptr<LayerVisibilityCubit> layerVisibility;
    // The selected look of markers and the highlight of lines and polygons follow it.
    std::shared_ptr<ILocationTapSelection> tapSelection;
    // The markers' symbols: the view model's list.
    std::shared_ptr<IExternalRendererLookup> markerRenderers;
    // The lines' and polygons' symbols: the renderer table.
    std::shared_ptr<IExternalRendererLookup> shapeRenderers;
    // The display's until the map view tells the layer its own.
    qreal devicePixelRatio = 1.0;

    // The registered holders, the registered view model's list and the registered renderer
    // service; throws std::logic_error for any of them not registered.
    static LocationLayerContext fromServiceLocator(qreal devicePixelRatio);
};

}  // namespace tarnwell
