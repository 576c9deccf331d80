#pragma once

#include <memory>

#include "core/data/datasource/db/offline/i_query_executor.h"
#include "core/domain/usecases/use_case.h"
#include "features/authentication/features/check_registration/domain/user_query_params.h"

namespace tarnwell {

// Whether this user has downloaded any dataset of this ERP instance: at least one sync-control
// row of the pair. Database errors are thrown, not turned into failures.
class IsDataSyncedUseCase : public UseCase<bool, UserQueryParams> {
public:
    explicit IsDataSyncedUseCase(std::shared_ptr<IQueryExecutor> database);

    [[nodiscard]] QCoro::Task<Result> call(UserQueryParams params) override;

private:
    std::shared_ptr<IQueryExecutor> database_;
};

}  // namespace tarnwell
