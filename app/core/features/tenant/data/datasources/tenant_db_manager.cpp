/*
 * Looks up a tenant by its code, passed as a bound argument; no match gives none, and several
 * matches throw std::logic_error.
 */
#include "tenant_db_manager.h"

#include "single_row.h"

namespace tarnwell {

QCoro::Task<std::optional<DB_Tenant>> TenantDBManager::getOptionalByCode(QString code) {
    QString sql = QStringLiteral("SELECT * FROM \"tenant_schema\" WHERE \"code\" = ?");
    SqlArguments arguments{std::move(code)};
    const SqlRows rows = co_await database().select(std::move(sql), std::move(arguments));
    co_return singleRowOrNone<DB_Tenant>(rows);
}

}  // namespace tarnwell
