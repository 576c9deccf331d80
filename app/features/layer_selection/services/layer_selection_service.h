#pragma once

#include <functional>
#include <memory>

#include "core/utils/json.h"
#include "features/layer_selection/data/i_layer_selection_data_access.h"
#include "i_layer_selection_service.h"

namespace tarnwell {

// The layer choices over the data access, whose database every operation runs on. Holds only
// the data access and where a switched list goes; makes no request.
class LayerSelectionService final : public ILayerSelectionService {
public:
    // Takes the list reloaded after each switch: the map's cache of the user's layers.
    using LayersToggled = std::function<void(LayerSelections layers)>;

    LayerSelectionService(std::shared_ptr<ILayerSelectionDataAccess> dataAccess,
                          LayersToggled layersToggled = {});

    // The built-in layers as the server would send them: made anew at every call.
    static Json layerCatalogue();

    [[nodiscard]] QCoro::Task<LayerSelections> getLayers() override;
    [[nodiscard]] QCoro::Task<void> syncLayerSelection() override;
    [[nodiscard]] QCoro::Task<void> toggleLayerSelection(
        std::shared_ptr<const LayerSelectionModel> model) override;
    [[nodiscard]] QCoro::Task<std::shared_ptr<const LayerSelectionModel>>
    getOptionalLayerSelectionByLayerName(QString name) override;

private:
    std::shared_ptr<ILayerSelectionDataAccess> dataAccess_;
    LayersToggled layersToggled_;
};

}  // namespace tarnwell
