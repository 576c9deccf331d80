#pragma once

#include <QCoroTask>

#include "generated/offline/offline_database_tables.h"
#include "i_migration_strategy.h"

namespace tarnwell {

// Brings the file to schema version 19 at its opening. Stored version 0 (a new file): every
// table and index and the dataset seed, with the version written in the same transaction, so a
// file is either complete or still new. Stored 19: nothing. Stored 1 to 18: the upgrade, whose
// steps, data fixes, seed and version writes commit together, so an upgrade that fails leaves
// the file at its old version for the next start to upgrade again. A version above 19 is
// refused and the file left as it is.
class OfflineMigrationStrategy final : public IMigrationStrategy {
public:
    explicit OfflineMigrationStrategy(const _$OfflineDatabase& database) : database_(database) {}

    [[nodiscard]] QCoro::Task<void> migrate(IQueryExecutor& executor) override;

    [[nodiscard]] static QCoro::Task<int> storedVersion(IQueryExecutor& executor);

private:
    [[nodiscard]] QCoro::Task<void> applyOnCreateMigration(IQueryExecutor& executor);
    [[nodiscard]] static QCoro::Task<void> upgrade(IQueryExecutor& executor, int from, int to);

    const _$OfflineDatabase& database_;
};

}  // namespace tarnwell
