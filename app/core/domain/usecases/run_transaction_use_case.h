#pragma once

#include "core/data/datasource/db/offline/i_query_executor.h"
#include "core/domain/usecases/use_case.h"

namespace tarnwell {

// Runs a function inside one database transaction. Nothing is caught: when the function
// throws, the transaction is rolled back and the exception reaches the caller.
class RunTransactionUseCase final : public UseCase<Unit, IQueryExecutor::TransactionAction> {
public:
    [[nodiscard]] QCoro::Task<Result> call(IQueryExecutor::TransactionAction action) override;
};

}  // namespace tarnwell
