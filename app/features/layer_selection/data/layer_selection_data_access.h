#pragma once

#include <memory>

#include "i_layer_selection_data_access.h"

namespace tarnwell {

// The layer tables of the application's database. Holds the database it was made with and
// nothing else; every name and id reaches the statements as a bound value.
class LayerSelectionDataAccess final : public ILayerSelectionDataAccess {
public:
    // Ids bound in one statement of removeLayers, well below the engine's variable limit.
    static constexpr std::size_t kIdsPerStatement = 500;

    explicit LayerSelectionDataAccess(std::shared_ptr<IQueryExecutor> database);

    IQueryExecutor& database() const override { return *database_; }

    [[nodiscard]] QCoro::Task<LayerSelections> getLayers(IQueryExecutor& executor) override;
    [[nodiscard]] QCoro::Task<void> addNewLayers(IQueryExecutor& executor,
                                                 std::vector<MapLayerModel> layers) override;
    [[nodiscard]] QCoro::Task<void> syncUserLayerSelection(IQueryExecutor& executor,
                                                           LayerSelections selections) override;
    [[nodiscard]] QCoro::Task<void> removeLayers(IQueryExecutor& executor,
                                                 std::vector<std::int64_t> layerIds) override;
    [[nodiscard]] QCoro::Task<void> toggleLayerSelection(IQueryExecutor& executor, std::int64_t id,
                                                         bool isSelected) override;
    [[nodiscard]] QCoro::Task<std::vector<UserLayerSelectionRow>> getUserLayerSelectionByLayerName(
        IQueryExecutor& executor, QString name) override;

private:
    std::shared_ptr<IQueryExecutor> database_;
};

}  // namespace tarnwell
