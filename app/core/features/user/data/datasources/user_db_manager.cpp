/*
 * Looks up users by oid in two ways: getOptionalByOid lets errors through, while isUserCreated
 * builds on it and turns them into a Left.
 */
#include "user_db_manager.h"

#include <exception>

#include "core/error/failures.h"
#include "core/features/tenant/data/datasources/single_row.h"
#include "core/utils/crash_reporter.h"

namespace tarnwell {

QCoro::Task<std::optional<DB_User>> UserDbManager::getOptionalByOid(QString oid) {
    QString sql = QStringLiteral("SELECT * FROM \"user_schema\" WHERE \"oid\" = ?");
    SqlArguments arguments{std::move(oid)};
    const SqlRows rows = co_await database().select(std::move(sql), std::move(arguments));
    co_return singleRowOrNone<DB_User>(rows);
}

QCoro::Task<Either<AnyFailure, bool>> UserDbManager::isUserCreated(QString oid) {
    std::optional<QString> failure;
    bool created = false;
    try {
        // No row gives Right(false) and one row Right(true); several rows throw in singleRowOrNone
        // and so end as a Left.
        const std::optional<DB_User> user = co_await getOptionalByOid(std::move(oid));
        created = user.has_value();
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        // The text is copied out because the exception is gone once the handler ends.
        failure = QString::fromUtf8(error.what());
    }
    if (failure) {
        co_return Left(DBFailure(kQueryFailed + *failure));
    }
    co_return Right(created);
}

}  // namespace tarnwell
