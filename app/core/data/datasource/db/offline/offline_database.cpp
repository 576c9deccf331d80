#include "offline_database.h"

#include "database_opener.h"
#include "sqlite_library_candidates.h"

namespace tarnwell {

namespace {

// Until the schema comes, the file is only opened and keyed.
class NoMigration final : public IMigrationStrategy {
public:
    QCoro::Task<void> migrate(IQueryExecutor&) override { co_return; }
};

}  // namespace

std::shared_ptr<OfflineDatabase> OfflineDatabase::openConnection() {
    return std::make_shared<OfflineDatabase>(
        std::make_unique<DatabaseOpener>(sqliteLibraryCandidates()),
        std::make_shared<NoMigration>());
}

}  // namespace tarnwell
