#include "is_data_synced_use_case.h"

namespace tarnwell {

IsDataSyncedUseCase::IsDataSyncedUseCase(std::shared_ptr<DBSyncControlRepository> repository)
    : repository_(std::move(repository)) {
}

QCoro::Task<IsDataSyncedUseCase::Result> IsDataSyncedUseCase::call(UserQueryParams params) {
    // The repository stays alive while its answer is awaited.
    const std::shared_ptr<DBSyncControlRepository> repository = repository_;
    Result synced = co_await repository->hasUserSyncedData(params.erpInstanceId, params.userId);
    co_return synced;
}

}  // namespace tarnwell
