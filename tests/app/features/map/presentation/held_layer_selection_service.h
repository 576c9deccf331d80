/*
 * Answers the layer-selection interface from a list that a test fills in. A read is counted, then
 * either returns at once or waits on one shared future until the test calls release(). Syncing and
 * toggling do nothing, and a lookup by name finds no layer.
 */
#pragma once

#include <QCoroFuture>
#include <QPromise>

#include "features/layer_selection/data/models/layer_selection_model.h"
#include "features/layer_selection/services/i_layer_selection_service.h"

namespace tarnwell::testing {

// The user's layers as a test lists them, answered at once or held until released.
class HeldLayerSelectionService final : public ILayerSelectionService {
public:
    HeldLayerSelectionService() { gate.start(); }

    [[nodiscard]] QCoro::Task<LayerSelections> getLayers() override {
        ++reads;
        // The flag is looked at once per read, but the list is copied after the wait, so changes
        // made to it while a read is held show in the answer.
        if (held) {
            co_await gate.future();
        }
        co_return layers;
    }
    [[nodiscard]] QCoro::Task<void> syncLayerSelection() override { co_return; }
    [[nodiscard]] QCoro::Task<void> toggleLayerSelection(
        std::shared_ptr<const LayerSelectionModel>) override {
        co_return;
    }
    [[nodiscard]] QCoro::Task<std::shared_ptr<const LayerSelectionModel>>
    getOptionalLayerSelectionByLayerName(QString) override {
        co_return std::shared_ptr<const LayerSelectionModel>();
    }
    // The gate stays finished, so later reads pass even with the flag still set.
    void release() { gate.finish(); }

    LayerSelections layers;
    bool held = false;
    int reads = 0;
    QPromise<void> gate;
};

// A layer of the current user, selected, of the location type when it has one.
inline std::shared_ptr<const LayerSelectionModel> layerOf(std::int64_t layerId,
                                                          std::optional<std::int64_t> typeId,
                                                          double visibleZoom = 10,
                                                          QString name = {}) {
    // An empty name is made from the id, so layer 7 is called "Layer 7".
    return std::make_shared<const LayerSelectionModel>(
        layerId, layerId, name.isEmpty() ? QStringLiteral("Layer %1").arg(layerId) : name,
        std::nullopt, typeId, 3, 7, visibleZoom, true, true);
}

}  // namespace tarnwell::testing
