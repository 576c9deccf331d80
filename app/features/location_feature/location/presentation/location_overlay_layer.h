#pragma once

#include <QMetaObject>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/location_feature/location/presentation/location_layer_context.h"
#include "mapview/layer_group.h"

namespace tarnwell {

class MapLocationModel;

using MapLocations = std::vector<std::shared_ptr<const MapLocationModel>>;

// What the three location layers share: a stack of the map's overlay layers that it paints, a
// rebuild at every state of the layer visibility holder, and a new look of the shapes at every
// state of the tap selection. A rebuild hides the layer when the user switched it off (unless
// it ignores the user's choices) and otherwise begins a batch; until the batch completes, the
// shapes of the last completed one stay on the map.
class LocationOverlayLayer : public mapview::MapLayer {
public:
    ~LocationOverlayLayer() override;

    void paint(QPainter& painter, const mapview::MapCamera& camera) override;
    void devicePixelRatioChanged(qreal ratio) override;

    std::int64_t layerId() const { return layerId_; }
    bool ignoresLayerSelection() const { return ignoreLayerSelection_; }
    // Whether the last rebuild found the layer switched off: it paints nothing.
    bool isHidden() const { return hidden_; }

    void rebuild();

protected:
    LocationOverlayLayer(bool ignoreLayerSelection, std::int64_t layerId,
                         LocationLayerContext context, QObject* parent);

    // Listens to the holders and rebuilds once; the last step of a subclass's constructor.
    void start();

    // Begins a batch over the layer's locations.
    virtual void beginBatch() = 0;
    // Puts the stored shapes, in the look of the current tap selection, into the stack.
    virtual void showShapes() = 0;

    mapview::LayerGroup& stack() { return stack_; }
    const LocationLayerContext& context() const { return context_; }

private:
    bool ignoreLayerSelection_;
    std::int64_t layerId_;
    LocationLayerContext context_;
    mapview::LayerGroup stack_;
    bool hidden_ = false;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace tarnwell
