#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>

#include "features/layer_selection/data/models/layer_selection_model.h"

namespace tarnwell {

// The current user's map layers, as the layer panel, the map's layers and the synchronisations
// use them. Each call reads the registration context anew; without a user or ERP instance the
// task fails with its missing-value error, and so does a database error: nothing is caught.
class ILayerSelectionService {
public:
    virtual ~ILayerSelectionService() = default;

    // The current user's layers of the current ERP instance, by name: a new list each call.
    [[nodiscard]] virtual QCoro::Task<LayerSelections> getLayers() = 0;
    // Merges the built-in layers into the current ERP instance's layers and gives the current
    // user a selected row for each of them that the user has none for (the names compared
    // without regard to case); the user's stored choices stay.
    [[nodiscard]] virtual QCoro::Task<void> syncLayerSelection() = 0;
    // Stores the model's choice in its selection row, then puts the reloaded list in the layer
    // cache of the map's location layers. A model without a row id throws std::logic_error
    // before anything is written.
    [[nodiscard]] virtual QCoro::Task<void> toggleLayerSelection(
        std::shared_ptr<const LayerSelectionModel> model) = 0;
    // The current user's choice of the layer named exactly so, without its location type; none
    // when the user has none. A built-in name finds only the built-in layer, never a location
    // type's layer of the same name.
    [[nodiscard]] virtual QCoro::Task<std::shared_ptr<const LayerSelectionModel>>
    getOptionalLayerSelectionByLayerName(QString name) = 0;
};

}  // namespace tarnwell
