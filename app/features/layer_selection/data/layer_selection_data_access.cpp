/*
 * Reads and writes the map layers and the users' selection rows as SQL on the executor passed in.
 * Reads join both tables and turn each row into a model or a pair of records; writes of layers and
 * selections go row by row inside a transaction; deletes run in batches. Values are bound by
 * position, so each argument list must keep the order of the question marks in its statement. The
 * sync of selections builds on the list read, which tells it what the current user already has.
 */
#include "layer_selection_data_access.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

#include "core/data/datasource/db/offline/sql_placeholders.h"
#include "features/authentication/data/registration_local_storage.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

namespace {

// Serves both as the prefix under which a joined row is read and as the table of a delete. The
// statements below spell the same names out, so they must change together.
const QString kLayerTable = QStringLiteral("map_layer_schema");
const QString kSelectionTable = QStringLiteral("user_layer_selection_schema");

// The layer and selection columns under their table names as prefixes.
QString layerAndSelectionColumns() {
    // Both tables have an id and an erp_instance_id column; the prefixes keep them apart in a
    // joined row.
    return $MapLayerSchemaTable::declaration().prefixedColumns() + QStringLiteral(", ")
           + $UserLayerSelectionSchemaTable::declaration().prefixedColumns();
}

// A layer joined with a selection row of its own ERP instance and with the selection's user.
const QString kLayersOfSelections = QStringLiteral(
    " FROM \"map_layer_schema\" "
    "INNER JOIN \"user_layer_selection_schema\" "
    "ON \"user_layer_selection_schema\".\"layer_id\" = \"map_layer_schema\".\"id\" "
    "AND \"user_layer_selection_schema\".\"erp_instance_id\" = "
    "\"map_layer_schema\".\"erp_instance_id\" "
    "INNER JOIN \"user_schema\" "
    "ON \"user_layer_selection_schema\".\"user_id\" = \"user_schema\".\"id\" ");

// Binds the ERP instance, the user and the ERP instance again: user 3 in instance 7 gives 7, 3, 7.
// The first instance check stands in the ON clause because in the WHERE clause it would drop the
// layers without a location type, which the outer join keeps with nulls.
QString layersStatement() {
    return QStringLiteral("SELECT ") + layerAndSelectionColumns()
           + QStringLiteral(
               ", \"location_type_schema\".\"id\" AS \"location_type_schema.id\", "
               "\"location_type_schema\".\"geometry_type\" AS "
               "\"location_type_schema.geometry_type\"")
           + kLayersOfSelections
           + QStringLiteral(
               "LEFT OUTER JOIN \"location_type_schema\" "
               "ON \"location_type_schema\".\"id\" = "
               "\"map_layer_schema\".\"location_type_source_id\" "
               "AND \"location_type_schema\".\"erp_instance_id\" = ? "
               "WHERE \"user_layer_selection_schema\".\"user_id\" = ? "
               "AND \"map_layer_schema\".\"erp_instance_id\" = ? "
               "ORDER BY \"map_layer_schema\".\"name\" ASC");
}

// Binds the user, the name and the ERP instance, in that order. It selects no location type
// columns, so its rows do not fit modelOf.
QString layersByNameStatement() {
    return QStringLiteral("SELECT ") + layerAndSelectionColumns() + kLayersOfSelections
           + QStringLiteral(
               "WHERE \"user_layer_selection_schema\".\"user_id\" = ? "
               "AND \"map_layer_schema\".\"name\" = ? "
               "AND \"map_layer_schema\".\"erp_instance_id\" = ?");
}

// Finds the location type's values under the aliases that layersStatement writes out, so an alias
// and its lookup here must stay equal. Both are empty for a layer whose location type is not
// stored.
std::shared_ptr<const LayerSelectionModel> modelOf(const SqlRow& row) {
    const DB_MapLayer layer = DB_MapLayer::read(row, kLayerTable);
    const DB_UserLayerSelection selection = DB_UserLayerSelection::read(row, kSelectionTable);
    return std::make_shared<LayerSelectionModel>(
        selection.id, layer.id, layer.name,
        row.text($LocationTypeSchemaTable::declaration().name + QStringLiteral(".geometry_type")),
        row.integer($LocationTypeSchemaTable::declaration().name + QStringLiteral(".id")),
        selection.userId, layer.erpInstanceId, layer.visibleZoomLevel, selection.isSelected,
        layer.isEditable);
}

// The list is taken by value, so the coroutine owns it across its suspensions; the executor is
// only referred to and must outlive the task. If an id occurs twice, the later entry overwrites
// the earlier one.
[[nodiscard]] QCoro::Task<void> writeLayers(IQueryExecutor& transaction,
                                            std::vector<MapLayerModel> layers) {
    const $MapLayerSchemaTable table(transaction);
    for (const MapLayerModel& layer : layers) {
        MapLayerSchemaCompanion values;
        values.erpInstanceId = RegistrationLocalStorage::erpInstanceId();
        values.id = layer.id;
        values.name = layer.layerName;
        values.locationTypeSourceId = layer.locationTypeId;
        values.isEditable = layer.isEditable;
        values.visibleZoomLevel = layer.visibleZoomLevel;
        co_await table.insertOnConflictUpdate(transaction, std::move(values));
    }
}

[[nodiscard]] QCoro::Task<void> writeSelections(IQueryExecutor& transaction,
                                                LayerSelections selections) {
    const $UserLayerSelectionSchemaTable table(transaction);
    for (const std::shared_ptr<const LayerSelectionModel>& selection : selections) {
        UserLayerSelectionSchemaCompanion values;
        // A choice not stored yet has no id, and the field then stays unset instead of carrying a
        // made-up number.
        if (selection->id()) {
            values.id = *selection->id();
        }
        // The instance and the user come from the model here, whereas writeLayers takes the
        // instance from the registration.
        values.erpInstanceId = selection->erpInstanceId();
        values.userId = selection->userId();
        values.layerId = selection->layerId();
        values.isSelected = selection->isSelected();
        co_await table.insertOnConflictUpdate(transaction, std::move(values));
    }
}

// Deletes the rows of the current ERP instance whose id column holds one of the ids.
[[nodiscard]] QCoro::Task<void> deleteByIds(IQueryExecutor& executor, QString table,
                                            QString idColumn, std::vector<std::int64_t> ids) {
    // Steps through the ids in batches: 1201 ids give the ranges 0 to 500, 500 to 1000 and 1000 to
    // 1201, so three statements. An empty list runs none, and an IN clause without values is never
    // built.
    for (std::size_t start = 0; start < ids.size();
         start += LayerSelectionDataAccess::kIdsPerStatement) {
        const std::size_t end =
            std::min(ids.size(), start + LayerSelectionDataAccess::kIdsPerStatement);
        // The instance goes first because its question mark stands before the IN list; a full
        // batch thus binds 501 values.
        SqlArguments arguments{SqlValue(RegistrationLocalStorage::erpInstanceId())};
        for (std::size_t index = start; index < end; ++index) {
            arguments.emplace_back(ids[index]);
        }
        // Identifiers cannot be bound as values, so the table and column names are quoted into the
        // text, while the ids stay arguments.
        QString sql = QStringLiteral("DELETE FROM ") + quotedIdentifier(table)
                      + QStringLiteral(" WHERE \"erp_instance_id\" = ? AND ")
                      + quotedIdentifier(idColumn) + QStringLiteral(" IN (")
                      + sqlPlaceholders(end - start) + QLatin1Char(')');
        co_await executor.execute(std::move(sql), std::move(arguments));
    }
}

}  // namespace

LayerSelectionDataAccess::LayerSelectionDataAccess(std::shared_ptr<IQueryExecutor> database)
    : database_(std::move(database)) {
}

QCoro::Task<LayerSelections> LayerSelectionDataAccess::getLayers(IQueryExecutor& executor) {
    // Read once and bound twice, so the layers and their location types are matched against the
    // same instance.
    const std::int64_t erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    SqlArguments arguments{SqlValue(erpInstanceId), SqlValue(RegistrationLocalStorage::userId()),
                           SqlValue(erpInstanceId)};
    const SqlRows rows = co_await executor.select(layersStatement(), std::move(arguments));
    LayerSelections layers;
    layers.reserve(rows.size());
    for (const SqlRow& row : rows) {
        layers.push_back(modelOf(row));
    }
    co_return layers;
}

QCoro::Task<void> LayerSelectionDataAccess::addNewLayers(IQueryExecutor& executor,
                                                         std::vector<MapLayerModel> layers) {
    // The action holds its own copy of the list and passes a further copy to the coroutine, which
    // therefore does not depend on the lambda's captures once it has been started.
    IQueryExecutor::TransactionAction write = [layers](IQueryExecutor& transaction) {
        return writeLayers(transaction, layers);
    };
    co_await executor.transaction(std::move(write));
}

QCoro::Task<void> LayerSelectionDataAccess::syncUserLayerSelection(IQueryExecutor& executor,
                                                                   LayerSelections selections) {
    // Read on the same executor as the later write, so that inside an open transaction the rows it
    // has already written count as stored.
    const LayerSelections stored = co_await getLayers(executor);
    QSet<std::int64_t> storedLayers;
    for (const std::shared_ptr<const LayerSelectionModel>& layer : stored) {
        storedLayers.insert(layer->layerId());
    }
    // Keeps only the choices for layers without a stored row: with layers 1 and 2 stored and 2 and
    // 3 given, just 3 is written, and the user's flag for 2 survives.
    std::erase_if(selections, [&storedLayers](const auto& selection) {
        return storedLayers.contains(selection->layerId());
    });
    IQueryExecutor::TransactionAction write = [selections](IQueryExecutor& transaction) {
        return writeSelections(transaction, selections);
    };
    co_await executor.transaction(std::move(write));
}

QCoro::Task<void> LayerSelectionDataAccess::removeLayers(IQueryExecutor& executor,
                                                         std::vector<std::int64_t> layerIds) {
    // The selections of every user first, so that no selection is left without its layer.
    QString selectionLayer = QStringLiteral("layer_id");
    // The ids are copied for this call because the delete of the layers still needs them; that one
    // takes them by move.
    co_await deleteByIds(executor, kSelectionTable, std::move(selectionLayer), layerIds);
    QString layerId = QStringLiteral("id");
    co_await deleteByIds(executor, kLayerTable, std::move(layerId), std::move(layerIds));
}

QCoro::Task<void> LayerSelectionDataAccess::toggleLayerSelection(IQueryExecutor& executor,
                                                                 std::int64_t id, bool isSelected) {
    // Only a row of the user's own: the id comes from the user's list, so nothing else changes.
    SqlArguments arguments{SqlValue(std::int64_t{isSelected ? 1 : 0}), SqlValue(id),
                           SqlValue(RegistrationLocalStorage::userId()),
                           SqlValue(RegistrationLocalStorage::erpInstanceId())};
    // The arguments follow the marks: switching row 12 on for user 3 in instance 7 binds 1, 12, 3,
    // 7. The flag is stored as the integer 1 or 0.
    QString sql = QStringLiteral(
        "UPDATE \"user_layer_selection_schema\" SET \"is_selected\" = ? "
        "WHERE \"id\" = ? AND \"user_id\" = ? AND \"erp_instance_id\" = ?");
    co_await executor.execute(std::move(sql), std::move(arguments));
}

QCoro::Task<std::vector<UserLayerSelectionRow>>
LayerSelectionDataAccess::getUserLayerSelectionByLayerName(IQueryExecutor& executor, QString name) {
    SqlArguments arguments{SqlValue(RegistrationLocalStorage::userId()), SqlValue(std::move(name)),
                           SqlValue(RegistrationLocalStorage::erpInstanceId())};
    const SqlRows rows = co_await executor.select(layersByNameStatement(), std::move(arguments));
    std::vector<UserLayerSelectionRow> joined;
    joined.reserve(rows.size());
    // Each joined row is split into its two records by table prefix, so a layer appears once for
    // each matching selection row.
    for (const SqlRow& row : rows) {
        joined.push_back({DB_MapLayer::read(row, kLayerTable),
                          DB_UserLayerSelection::read(row, kSelectionTable)});
    }
    co_return joined;
}

}  // namespace tarnwell
