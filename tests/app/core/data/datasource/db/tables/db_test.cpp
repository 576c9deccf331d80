/*
 * Checks that closing DB lets go of the database it kept, so that later reads take the one then
 * registered in the service locator. The fixture closes DB and resets the locator before and after
 * each test, since either could carry a database over to the next. The tests register a database,
 * open it with a statement, close it through DB and look at isOpen().
 */
#include "core/data/datasource/db/tables/db.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/utils/service_locator.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"
#include "generated/offline/species_tables.h"

namespace tarnwell::testing {

class DBClosingTest : public TableTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(secondFolder_.isValid());
        sl().reset();
        // Nothing kept by an earlier test of the program.
        DB::close();
    }
    void TearDown() override {
        DB::close();
        sl().reset();
    }

    // The locator is emptied first, so the new database is the only one it can give.
    static void registerDatabase(std::shared_ptr<OfflineDatabase> database) {
        sl().reset();
        sl().registerSingleton<OfflineDatabase>(std::move(database));
    }

    // Each call builds a new OfflineDatabase on the same second file, with a key of its own.
    std::shared_ptr<OfflineDatabase> secondDatabase() {
        auto shared = std::make_shared<TestOpener::Shared>();
        shared->settings = {secondFolder_.filePath(QStringLiteral("second.sqlite")),
                            QStringLiteral("c2Vjb25kLWtleQ=="),
                            {QStringLiteral(TARNWELL_SQLCIPHER_PATH)}};
        return std::make_shared<OfflineDatabase>(std::make_unique<TestOpener>(shared));
    }

    QTemporaryDir secondFolder_;
};

namespace {

// What some of the field accessors give, and the tables of a database they would stand for.
std::vector<const void*> keptByTheFields() {
    return {&DB::job(), &DB::form(), &DB::form_history(), &DB::dataset(), &DB::species()};
}
std::vector<const void*> fieldTablesOf(const OfflineDatabase& database) {
    return {&database.jobSchema(), &database.formSchema(), &database.formHistorySchema(),
            &database.datasetSchema(), &database.speciesSchema()};
}

}  // namespace

TEST_F(DBClosingTest, ClosingClosesTheKeptDatabaseAndTheNextReadsFollowTheLocator) {
    const std::shared_ptr<OfflineDatabase> first = sharedDb();
    registerDatabase(first);
    ASSERT_EQ(DB::db(), first);
    // Addresses are compared, since two databases have equal tables and only identity tells whose
    // they are.
    ASSERT_EQ(keptByTheFields(), fieldTablesOf(*first));
    empty(QStringLiteral("job_schema"));
    ASSERT_TRUE(first->isOpen());

    DB::close();
    EXPECT_FALSE(first->isOpen());

    const std::shared_ptr<OfflineDatabase> second = secondDatabase();
    registerDatabase(second);
    EXPECT_EQ(DB::db(), second);
    EXPECT_EQ(keptByTheFields(), fieldTablesOf(*second));
    EXPECT_TRUE(finish(DB::job().select()).empty());
    EXPECT_TRUE(second->isOpen());
    // The closed one opens its file again at its next statement.
    EXPECT_EQ(count(QStringLiteral("job_schema")), 0);
    EXPECT_TRUE(first->isOpen());
}

// Nothing is read through DB before close(), so the database can only be reached through the
// locator.
TEST_F(DBClosingTest, ClosingAlsoClosesTheLocatorsDatabaseThatNothingKept) {
    registerDatabase(sharedDb());
    empty(QStringLiteral("job_schema"));
    ASSERT_TRUE(db().isOpen());

    DB::close();
    EXPECT_FALSE(db().isOpen());
}

}  // namespace tarnwell::testing
