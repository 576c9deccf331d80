/*
 * Ties the offline database to its connection and to the migration that runs at opening. A
 * strategy given to the constructor is used as it is; otherwise migrationStrategy falls back to
 * the database's own, which migration builds on first use.
 */
#include "offline_database.h"

#include "database_opener.h"
#include "generated/offline/schema_versions.h"
#include "offline_migration_strategy.h"
#include "sqlite_library_candidates.h"

namespace tarnwell {

static_assert(OfflineDatabase::kSchemaVersion == SchemaVersions::kLast,
              "the table descriptions and the database disagree on the schema version");

OfflineDatabase::OfflineDatabase(std::unique_ptr<IDatabaseOpener> opener)
    : _$OfflineDatabase(std::move(opener), nullptr) {
}

OfflineDatabase::OfflineDatabase(std::unique_ptr<IDatabaseOpener> opener,
                                 std::shared_ptr<IMigrationStrategy> migration)
    : _$OfflineDatabase(std::move(opener), std::move(migration)) {
}

OfflineDatabase::~OfflineDatabase() = default;

// Returns the database's own strategy even if another was given. The strategy refers back to this
// object, which owns it.
IMigrationStrategy& OfflineDatabase::migration() {
    if (!migration_) {
        migration_ = std::make_unique<OfflineMigrationStrategy>(*this);
    }
    return *migration_;
}

IMigrationStrategy& OfflineDatabase::migrationStrategy() {
    return hasGivenMigration() ? LazyDatabase::migrationStrategy() : migration();
}

std::shared_ptr<OfflineDatabase> OfflineDatabase::openConnection() {
    return std::make_shared<OfflineDatabase>(
        std::make_unique<DatabaseOpener>(sqliteLibraryCandidates()));
}

}  // namespace tarnwell
