#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "mapview/map_layer.h"

namespace tarnwell::mapview {

// An ordered list of layers painted bottom (first) to top (last). The group owns its layers;
// they can be added, replaced and removed while the map is shown. A layer that joins after the
// group heard a device pixel ratio is told that ratio as it joins.
class LayerGroup : public MapLayer {
    Q_OBJECT

public:
    explicit LayerGroup(QObject* parent = nullptr) : MapLayer(parent) {}

    void paint(QPainter& painter, const MapCamera& camera) override;
    void devicePixelRatioChanged(qreal ratio) override;
    // A press goes to the layers top to bottom; the first that takes it keeps the pointer.
    bool pointerPressed(QPointF point, const MapCamera& camera) override;
    void pointerMoved(QPointF point, const MapCamera& camera) override;
    void pointerReleased(QPointF point, const MapCamera& camera) override;
    void pointerCancelled() override;

    // Adds on top, or at `index` (0 is the bottom). Returns the layer, still owned here.
    MapLayer* add(std::unique_ptr<MapLayer> layer);
    MapLayer* insert(std::size_t index, std::unique_ptr<MapLayer> layer);
    // Puts `replacement` where `layer` was; false when `layer` is not in the group.
    bool replace(const MapLayer* layer, std::unique_ptr<MapLayer> replacement);
    bool remove(const MapLayer* layer);
    void clear();

    std::size_t size() const { return layers_.size(); }
    MapLayer* at(std::size_t index) const { return layers_.at(index).get(); }

private:
    void adopt(MapLayer& layer);
    std::vector<std::unique_ptr<MapLayer>>::iterator find(const MapLayer* layer);

    std::vector<std::unique_ptr<MapLayer>> layers_;
    // The ratio last heard; 0 before any.
    qreal devicePixelRatio_ = 0.0;
    // Empty again when that layer leaves the group while it holds the pointer.
    QPointer<MapLayer> pointerHolder_;
};

}  // namespace tarnwell::mapview
