#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "core/data/datasource/db/offline/drift_db_manager.h"
#include "features/authentication/features/registration/domain/models/registration_model.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

// The rows of registration_schema and the latest-sign-in mark, on the database or on an open
// transaction. Nothing is caught: database errors and look-ups that find more rows than they
// allow reach the caller.
class RegistrationDBManager : public DriftDBManager<RegistrationSchemaCompanion> {
public:
    explicit RegistrationDBManager(std::shared_ptr<IQueryExecutor> database)
        : DriftDBManager(std::move(database), $RegistrationSchemaTable::declaration()) {}

    [[nodiscard]] QCoro::Task<std::optional<DB_Registration>> getOptionalByUserIdErpInstanceId(
        qint64 userId, qint64 erpInstanceId);
    [[nodiscard]] QCoro::Task<std::optional<DB_Registration>> getOptionalByCode(QString code);
    [[nodiscard]] QCoro::Task<std::optional<QString>> getOptionalCodeByUserOidErpInstanceCode(
        QString erpInstanceCode, QString oid);
    // The user's registration marked as the latest sign-in; none or several is an error.
    [[nodiscard]] QCoro::Task<RegistrationModel> getUserRegistration(QString oid);
    // The user's other registrations lose the mark, the one with this ERP instance gets it.
    [[nodiscard]] QCoro::Task<void> updateOnLatestSignIn(qint64 erpInstanceId, qint64 userId);
    // The registration of this code gets the mark, and the other registrations of its user lose
    // it; other users' marks stay, so that they still find their registration at sign-in.
    [[nodiscard]] QCoro::Task<void> updateOnLastSignInByCode(QString code);
};

}  // namespace tarnwell
