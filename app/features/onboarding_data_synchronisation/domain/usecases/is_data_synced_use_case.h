#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/authentication/features/check_registration/domain/user_query_params.h"
#include "features/data_synchronisation_management/data/repositories/db_sync_control_repository.h"

namespace tarnwell {

// Whether this user has downloaded any dataset of this ERP instance: at least one sync-control
// row of the pair. Database errors are thrown, not turned into failures.
class IsDataSyncedUseCase : public UseCase<bool, UserQueryParams> {
public:
    explicit IsDataSyncedUseCase(std::shared_ptr<DBSyncControlRepository> repository);

    [[nodiscard]] QCoro::Task<Result> call(UserQueryParams params) override;

private:
    std::shared_ptr<DBSyncControlRepository> repository_;
};

}  // namespace tarnwell
