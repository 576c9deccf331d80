#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/data/datasource/db/offline/i_query_executor.h"
#include "features/layer_selection/data/models/layer_selection_model.h"
#include "features/layer_selection/data/models/map_layer_model.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

// A layer joined with one of the current user's selection rows.
struct UserLayerSelectionRow {
    DB_MapLayer layer;
    DB_UserLayerSelection selection;
};

// The layer catalogue of the current ERP instance and the users' choices of its layers. Every
// operation runs on the executor given: the database, or a transaction open on it (the
// location-type synchronisation writes inside its own), which must outlive the task. The
// registration context (ERP instance and user) is read as each statement is built; without it
// the task fails with the context's missing-value error before that statement. Errors are not
// caught: they fail the task.
class ILayerSelectionDataAccess {
public:
    virtual ~ILayerSelectionDataAccess() = default;

    // The database it was made with: the executor of work outside any transaction.
    virtual IQueryExecutor& database() const = 0;

    // The layers of the current ERP instance for which the current user has a selection row, by
    // layer name in byte order (upper case before lower case), once per selection row, with the
    // layer's location type of the same ERP instance where it is stored.
    [[nodiscard]] virtual QCoro::Task<LayerSelections> getLayers(IQueryExecutor& executor) = 0;
    // In a transaction of its own (a savepoint inside the executor's): each layer of the current
    // ERP instance inserted, or written over the stored one of that id.
    [[nodiscard]] virtual QCoro::Task<void> addNewLayers(IQueryExecutor& executor,
                                                         std::vector<MapLayerModel> layers) = 0;
    // A selection row for each given choice whose layer the current user has none for yet, in a
    // transaction of its own; the user's stored choices stay as they are.
    [[nodiscard]] virtual QCoro::Task<void> syncUserLayerSelection(IQueryExecutor& executor,
                                                                   LayerSelections selections) = 0;
    // Deletes the selection rows of every user for the layers, then the layers, of the current
    // ERP instance: separate statements, no transaction of its own.
    [[nodiscard]] virtual QCoro::Task<void> removeLayers(IQueryExecutor& executor,
                                                         std::vector<std::int64_t> layerIds) = 0;
    // Sets the flag of the current user's selection row of that id; no such row changes nothing.
    [[nodiscard]] virtual QCoro::Task<void> toggleLayerSelection(IQueryExecutor& executor,
                                                                 std::int64_t id,
                                                                 bool isSelected) = 0;
    // The current user's selection rows, joined with their layers of the current ERP instance
    // named exactly so, in no particular order.
    [[nodiscard]] virtual QCoro::Task<std::vector<UserLayerSelectionRow>>
    getUserLayerSelectionByLayerName(IQueryExecutor& executor, QString name) = 0;
};

}  // namespace tarnwell
