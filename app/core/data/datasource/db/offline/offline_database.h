#pragma once

#include <memory>

#include "generated/offline/offline_database_tables.h"
#include "i_database_opener.h"
#include "i_migration_strategy.h"

namespace tarnwell {

// The one database of the application: the encrypted file in the support folder, with its
// tables and indexes (generated from the table descriptions) at schema version 19.
class OfflineDatabase : public _$OfflineDatabase {
public:
    static constexpr int kSchemaVersion = 19;

    // Creates or upgrades the file with its own migration strategy at the opening.
    explicit OfflineDatabase(std::unique_ptr<IDatabaseOpener> opener);
    // Runs the given migration instead, for code that needs only the connection.
    OfflineDatabase(std::unique_ptr<IDatabaseOpener> opener,
                    std::shared_ptr<IMigrationStrategy> migration);
    ~OfflineDatabase() override;

    int schemaVersion() const { return kSchemaVersion; }
    // Built at the first call and kept.
    IMigrationStrategy& migration();

    // The database over the lazily opened connection, as the service locator builds it.
    static std::shared_ptr<OfflineDatabase> openConnection();

protected:
    IMigrationStrategy& migrationStrategy() override;

private:
    std::unique_ptr<IMigrationStrategy> migration_;
};

}  // namespace tarnwell
