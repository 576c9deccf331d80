/*
 * Looks up a stored ERP instance by its code. The code is bound as an argument rather than written
 * into the SQL text, and no match gives an empty optional.
 */
#include "erp_instance_db_manager.h"

#include "core/features/tenant/data/datasources/single_row.h"

namespace tarnwell {

QCoro::Task<std::optional<DB_ErpInstance>> ErpInstanceDbManager::getOptionalByCode(QString code) {
    QString sql = QStringLiteral("SELECT * FROM \"erp_instance_schema\" WHERE \"code\" = ?");
    SqlArguments arguments{std::move(code)};
    const SqlRows rows = co_await database().select(std::move(sql), std::move(arguments));
    co_return singleRowOrNone<DB_ErpInstance>(rows);
}

}  // namespace tarnwell
