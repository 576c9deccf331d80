#pragma once

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/datasource/db/offline/i_query_executor.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "task_outcome.h"

namespace tarnwell::testing {

// While it lives, the device is registered to the ERP instance and user (and the ERP instance
// code, when one is given) in a settings file of its own.
class StoredRegistration {
public:
    StoredRegistration(std::int64_t erpInstanceId, std::int64_t userId,
                       std::optional<QString> erpInstanceCode = std::nullopt) {
        SharedPreferences::instance().load(folder_.path());
        RegistrationLocalStorage::openStore();
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId,
                                             erpInstanceId);
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kUserId, userId);
        if (erpInstanceCode) {
            SharedPreferences::instance().setString(RegistrationLocalStorage::kErpInstanceCode,
                                                    *erpInstanceCode);
        }
    }
    ~StoredRegistration() {
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
    }
    StoredRegistration(const StoredRegistration&) = delete;
    StoredRegistration& operator=(const StoredRegistration&) = delete;

    bool isValid() const { return folder_.isValid(); }

private:
    QTemporaryDir folder_;
};

// The user rows that sync-control rows name; rows already there stay.
inline void insertUsers(IQueryExecutor& database, const std::vector<std::int64_t>& ids) {
    for (std::int64_t id : ids) {
        finish(database.execute(
            QStringLiteral("INSERT OR IGNORE INTO user_schema (id, oid, name) VALUES (?, ?, ?)"),
            {SqlValue(id), SqlValue(QStringLiteral("oid-%1").arg(id)),
             SqlValue(QStringLiteral("user %1").arg(id))}));
    }
}

}  // namespace tarnwell::testing
