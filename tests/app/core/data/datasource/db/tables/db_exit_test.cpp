// A program of its own: what it checks is that the process exits cleanly after its test.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "core/data/datasource/db/offline/database_fixture.h"
#include "core/data/datasource/db/offline/offline_database.h"
#include "core/data/datasource/db/tables/db.h"
#include "core/utils/service_locator.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"
#include "main.h"
#include "task_outcome.h"

namespace tarnwell::testing {
namespace {

// The encrypted file outlives the test: the process ends before the folder would go.
QTemporaryDir& exitTestFolder() {
    static QTemporaryDir* folder = new QTemporaryDir;
    return *folder;
}

// The database is read through DB before any file of the process is open, so the holder that
// DB keeps it in is older than the SQLite library's exit handler, as in a module whose first
// screen asks for it early. Its test passes; the process must then exit with code 0.
TEST(DatabaseExitTest, TheModulesShutDownClosesTheDatabaseBeforeTheProcessExits) {
    ASSERT_TRUE(exitTestFolder().isValid());
    auto shared = std::make_shared<TestOpener::Shared>();
    shared->settings = {exitTestFolder().filePath(QStringLiteral("offline.sqlite")),
                        QStringLiteral("ZXhpdC1rZXk="),
                        {QStringLiteral(TARNWELL_SQLCIPHER_PATH)}};
    sl().registerLazySingleton<OfflineDatabase>([shared] {
        return std::make_shared<OfflineDatabase>(std::make_unique<TestOpener>(shared));
    });
    const std::shared_ptr<OfflineDatabase> database = DB::db();
    EXPECT_TRUE(finish(DB::job().select()).empty());
    ASSERT_TRUE(database->isOpen());

    shutDownModule();
    EXPECT_FALSE(database->isOpen());
}

}  // namespace
}  // namespace tarnwell::testing
