/*
 * Repairs the rows of the offline database around a schema upgrade, choosing the repairs by the
 * version the upgrade starts from. One entry point deals with version 3 before the steps; the
 * other walks through its thresholds and hands each repair that applies to the executor's
 * transaction as an action. The actions are small coroutines that receive the transaction's own
 * executor, and their statements must go through that one to belong to it. Each repair is awaited
 * before the next begins, and an exception ends the walk.
 */
#include "upgrade_data_fixes.h"

#include <functional>

#include "dataset_seed.h"

namespace tarnwell {

namespace {

// The statements of a fix, each run whole.
[[nodiscard]] QCoro::Task<void> runScripts(QStringList scripts, IQueryExecutor& transaction) {
    // One after another, since a later script may read what an earlier one wrote; an exception
    // leaves the rest unrun.
    for (const QString& script : scripts) {
        co_await transaction.executeScript(script);
    }
}

// Makes the named datasets download again from the beginning.
[[nodiscard]] QCoro::Task<void> forgetLastDownloads(IQueryExecutor& executor,
                                                    QStringList datasets) {
    // A display name that no dataset bears removes nothing, and neither does a second run, so it
    // does no harm that an upgrade from 1 asks for Location twice.
    const QString statement = QStringLiteral(
        "DELETE FROM sync_control_schema WHERE dataset_id IN "
        "(SELECT id FROM dataset_schema WHERE display_name = ?)");
    for (const QString& dataset : datasets) {
        SqlArguments arguments{dataset};
        co_await executor.execute(statement, std::move(arguments));
    }
}

// The list comes before the executor so that std::bind_front can fix it and leave a callable that
// takes just the transaction. It is taken by value, so the coroutine holds its own copy while
// suspended.
[[nodiscard]] QCoro::Task<void> forgetInTransaction(QStringList datasets,
                                                    IQueryExecutor& transaction) {
    co_await forgetLastDownloads(transaction, std::move(datasets));
}

// The layers of the old layer_schema, once for every ERP instance, each selected for every
// user; then the location datasets download again.
[[nodiscard]] QCoro::Task<void> moveOldLayers(IQueryExecutor& transaction) {
    // The order matters: map_layer_schema is filled before the selections are read from it, and
    // layer_schema goes last. The joins have no condition and so give every combination: 2 layers
    // and 3 instances make 6 map layers sharing 2 ids, and 4 users then make 24 selections.
    const QStringList scripts{
        QStringLiteral("PRAGMA foreign_keys = OFF"),
        QStringLiteral("DROP TABLE IF EXISTS temp_layers;"),
        QStringLiteral("CREATE table temp_layers (temp_id INTEGER, temp_erp_instance INTEGER, "
                       "temp_name TEXT,temp_is_editable INTEGER,temp_visisble_zoom_level REAL  );"),
        QStringLiteral("insert into temp_layers   select ls.id,eis.id,ls.name,ls.is_editable,"
                       "ls.visible_zoom_level from layer_schema ls  inner join erp_instance_schema "
                       "eis ;"),
        QStringLiteral("insert into map_layer_schema (id,erp_instance_id,name,is_editable,"
                       "visible_zoom_level) select temp_id, temp_erp_instance, temp_name, "
                       "temp_is_editable,temp_visisble_zoom_level from temp_layers;"),
        QStringLiteral("delete from user_layer_selection_schema;"),
        QStringLiteral("INSERT into user_layer_selection_schema (erp_instance_id,user_id,layer_id,"
                       "is_selected) SELECT erp_instance_id,us.id,mls.id, TRUE from "
                       "map_layer_schema mls inner join user_schema us ;"),
        QStringLiteral("DROP TABLE IF EXISTS temp_layers;"),
        QStringLiteral("DROP TABLE IF EXISTS layer_schema;"),
    };
    co_await runScripts(scripts, transaction);
    const QStringList datasets{QStringLiteral("Location"), QStringLiteral("Location Type")};
    co_await forgetLastDownloads(transaction, datasets);
}

// Every latest form history becomes a job form part, adhoc forms become job forms, and every
// history row points to its part.
[[nodiscard]] QCoro::Task<void> makeFormParts(IQueryExecutor& transaction) {
    // The parts must be inserted before the last statement looks them up. LIMIT 1 takes one part
    // where several share a job and form; where there is none, form_part_id becomes null.
    const QStringList scripts{
        QStringLiteral(
            "INSERT INTO job_form_part_schema (job_id, form_id, is_form_part, is_completed, "
            "created_time) SELECT job_id, form_id, 0, 0, created_time FROM form_history_schema "
            "WHERE is_lasted = 1;"),
        QStringLiteral("UPDATE adhoc_form_schema SET is_adhoc_job_form = 1;"),
        QStringLiteral(
            "UPDATE form_history_schema SET form_part_id = (SELECT part.id FROM "
            "job_form_part_schema part WHERE part.job_id = form_history_schema.job_id AND "
            "part.form_id = form_history_schema.form_id LIMIT 1);"),
    };
    co_await runScripts(scripts, transaction);
}

[[nodiscard]] QCoro::Task<void> inTransaction(IQueryExecutor& executor,
                                              IQueryExecutor::TransactionAction action) {
    co_await executor.transaction(std::move(action));
}

}  // namespace

QCoro::Task<void> UpgradeDataFixes::runBeforeUpgrade(IQueryExecutor& executor, int from, int) {
    if (from != 3) {
        co_return;
    }
    // The selections go first, because their condition looks up the very layers that the second
    // statement removes.
    const QString removeRegisterLayers = QStringLiteral(
        "DELETE FROM user_layer_selection_schema WHERE EXISTS (SELECT 1 FROM map_layer_schema "
        "layer WHERE layer.id = user_layer_selection_schema.layer_id AND layer.erp_instance_id = "
        "user_layer_selection_schema.erp_instance_id AND layer.register_type_source_id IS NOT "
        "NULL); DELETE FROM map_layer_schema WHERE register_type_source_id IS NOT NULL;");
    co_await executor.executeScript(removeRegisterLayers);
}

// The thresholds are inclusive. An upgrade from 5 skips the layers and form parts, resets
// is_history and forgets Register, Location and Contact.
QCoro::Task<void> UpgradeDataFixes::runAfterUpgrade(IQueryExecutor& executor, int from, int) {
    if (from <= 1) {
        co_await DatasetSeed::populateAppFeatureTable(executor);
        IQueryExecutor::TransactionAction layers = &moveOldLayers;
        co_await inTransaction(executor, std::move(layers));
    }
    if (from <= 3) {
        IQueryExecutor::TransactionAction formParts = &makeFormParts;
        co_await inTransaction(executor, std::move(formParts));
    }
    if (from <= 6) {
        const QStringList scripts{QStringLiteral("UPDATE file_schema SET is_history = 0;"),
                                  QStringLiteral("UPDATE file_staging_schema SET is_history = 0;")};
        IQueryExecutor::TransactionAction history = std::bind_front(&runScripts, scripts);
        co_await inTransaction(executor, std::move(history));
    }
    // lastFrom is the highest starting version that still needs the download. From 14, Register is
    // passed over, as 14 is above 13, while Location and Contact are forgotten.
    const struct {
        int lastFrom;
        const char* dataset;
    } forgotten[] = {{13, "Register"}, {16, "Location"}, {17, "Contact"}};
    for (const auto& fix : forgotten) {
        if (from <= fix.lastFrom) {
            const QStringList datasets{QString::fromLatin1(fix.dataset)};
            IQueryExecutor::TransactionAction forget =
                std::bind_front(&forgetInTransaction, datasets);
            co_await inTransaction(executor, std::move(forget));
        }
    }
}

}  // namespace tarnwell
