/*
 * Passes painting, the pixel ratio and pointer input on to an ordered list of owned layers.
 * Painting walks the list forwards and a press walks it backwards, so the layer seen on top is
 * asked first. The layer that takes a press is kept in pointerHolder_, and moves, release and
 * cancel go to it alone. Each change to the list asks for a repaint, and the layers' own requests
 * leave as the group's.
 */
#include "mapview/layer_group.h"

#include <algorithm>

namespace tarnwell::mapview {

void LayerGroup::paint(QPainter& painter, const MapCamera& camera) {
    for (const auto& layer : layers_) {
        // A layer's own pen, brush or transform stays its own.
        painter.save();
        layer->paint(painter, camera);
        painter.restore();
    }
}

void LayerGroup::devicePixelRatioChanged(qreal ratio) {
    devicePixelRatio_ = ratio;
    for (const auto& layer : layers_) {
        layer->devicePixelRatioChanged(ratio);
    }
}

bool LayerGroup::pointerPressed(QPointF point, const MapCamera& camera) {
    // Dropped first, so after a press that no layer takes, moves do not reach an earlier holder.
    pointerHolder_ = nullptr;
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        if ((*layer)->pointerPressed(point, camera)) {
            pointerHolder_ = layer->get();
            return true;
        }
    }
    return false;
}

void LayerGroup::pointerMoved(QPointF point, const MapCamera& camera) {
    if (pointerHolder_) {
        pointerHolder_->pointerMoved(point, camera);
    }
}

void LayerGroup::pointerReleased(QPointF point, const MapCamera& camera) {
    if (MapLayer* holder = pointerHolder_.data()) {
        // Cleared before the call, so code the layer runs from here already finds the pointer
        // free.
        pointerHolder_ = nullptr;
        holder->pointerReleased(point, camera);
    }
}

void LayerGroup::pointerCancelled() {
    if (MapLayer* holder = pointerHolder_.data()) {
        pointerHolder_ = nullptr;
        holder->pointerCancelled();
    }
}

MapLayer* LayerGroup::add(std::unique_ptr<MapLayer> layer) {
    return insert(layers_.size(), std::move(layer));
}

MapLayer* LayerGroup::insert(std::size_t index, std::unique_ptr<MapLayer> layer) {
    MapLayer* added = layer.get();
    adopt(*added);
    // An index past the end means on top: with 3 layers, index 10 is held to 3.
    layers_.insert(layers_.begin() + static_cast<std::ptrdiff_t>(std::min(index, layers_.size())),
                   std::move(layer));
    requestRepaint();
    return added;
}

bool LayerGroup::replace(const MapLayer* layer, std::unique_ptr<MapLayer> replacement) {
    const auto found = find(layer);
    if (found == layers_.end()) {
        return false;
    }
    // Must come before the move below, which empties `replacement` and destroys the old layer.
    // Neither may be null: adopt() takes a reference.
    adopt(*replacement);
    *found = std::move(replacement);
    requestRepaint();
    return true;
}

bool LayerGroup::remove(const MapLayer* layer) {
    const auto found = find(layer);
    if (found == layers_.end()) {
        return false;
    }
    layers_.erase(found);
    requestRepaint();
    return true;
}

void LayerGroup::clear() {
    layers_.clear();
    requestRepaint();
}

void LayerGroup::adopt(MapLayer& layer) {
    connect(&layer, &MapLayer::repaintRequested, this, &MapLayer::repaintRequested);
    // With no ratio heard yet there is nothing to tell; the group's next change reaches the layer
    // through the list.
    if (devicePixelRatio_ > 0.0) {
        layer.devicePixelRatioChanged(devicePixelRatio_);
    }
}

std::vector<std::unique_ptr<MapLayer>>::iterator LayerGroup::find(const MapLayer* layer) {
    return std::find_if(layers_.begin(), layers_.end(),
                        [layer](const auto& held) { return held.get() == layer; });
}

}  // namespace tarnwell::mapview
