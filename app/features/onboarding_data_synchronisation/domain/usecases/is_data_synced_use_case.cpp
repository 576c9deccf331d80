#include "is_data_synced_use_case.h"

namespace tarnwell {

IsDataSyncedUseCase::IsDataSyncedUseCase(std::shared_ptr<IQueryExecutor> database)
    : database_(std::move(database)) {
}

QCoro::Task<IsDataSyncedUseCase::Result> IsDataSyncedUseCase::call(UserQueryParams params) {
    QString sql = QStringLiteral(
        "SELECT id FROM sync_control_schema WHERE erp_instance_id = ? AND user_id = ? LIMIT 1");
    SqlArguments arguments{SqlValue(std::int64_t{params.erpInstanceId}),
                           SqlValue(std::int64_t{params.userId})};
    const SqlRows rows = co_await database_->select(std::move(sql), std::move(arguments));
    const bool synced = !rows.empty();
    co_return Right(synced);
}

}  // namespace tarnwell
