#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "core/data/datasource/db/offline/drift_db_manager.h"
#include "core/domain/either.h"
#include "core/error/any_failure.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

// The rows of user_schema, on the database or on an open transaction.
class UserDbManager : public DriftDBManager<UserSchemaCompanion> {
public:
    static inline const QString kQueryFailed =
        QStringLiteral("Query oid from db failed on exception: ");

    explicit UserDbManager(std::shared_ptr<IQueryExecutor> database)
        : DriftDBManager(std::move(database), $UserSchemaTable::declaration()) {}

    // The user of that oid; nothing is caught.
    [[nodiscard]] QCoro::Task<std::optional<DB_User>> getOptionalByOid(QString oid);
    // Whether a user of that oid is stored; a failed query is reported and given as a Left.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, bool>> isUserCreated(QString oid);
};

}  // namespace tarnwell
