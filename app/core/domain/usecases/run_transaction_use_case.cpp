/*
 * Fetches the database from the service locator at each call, awaits the action in its transaction
 * and then answers with an empty Right.
 */
#include "run_transaction_use_case.h"

#include "core/data/datasource/db/offline/offline_database.h"
#include "core/utils/service_locator.h"

namespace tarnwell {

QCoro::Task<RunTransactionUseCase::Result> RunTransactionUseCase::call(
    IQueryExecutor::TransactionAction action) {
    std::shared_ptr<OfflineDatabase> database = sl().get<OfflineDatabase>();
    co_await database->transaction(std::move(action));
    co_return Right();
}

}  // namespace tarnwell
