#include "core/data/datasource/db/tables/db.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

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

    static void registerDatabase(std::shared_ptr<OfflineDatabase> database) {
        sl().reset();
        sl().registerSingleton<OfflineDatabase>(std::move(database));
    }

    std::shared_ptr<OfflineDatabase> secondDatabase() {
        auto shared = std::make_shared<TestOpener::Shared>();
        shared->settings = {secondFolder_.filePath(QStringLiteral("second.sqlite")),
                            QStringLiteral("c2Vjb25kLWtleQ=="),
                            {QStringLiteral(TARNWELL_SQLCIPHER_PATH)}};
        return std::make_shared<OfflineDatabase>(std::make_unique<TestOpener>(shared));
    }

    QTemporaryDir secondFolder_;
};

TEST_F(DBClosingTest, ClosingClosesTheKeptDatabaseAndTheNextReadsFollowTheLocator) {
    struct Field {
        const char* name;
        std::function<const void*()> read;
        std::function<const void*(const OfflineDatabase&)> member;
    };
    const Field fields[] = {
        {"job", [] { return &DB::job(); },
         [](auto& d) {
             return &d.jobSchema();
         }},
        {"form", [] { return &DB::form(); },
         [](auto& d) {
             return &d.formSchema();
         }},
        {"form_history", [] { return &DB::form_history(); },
         [](auto& d) {
             return &d.formHistorySchema();
         }},
        {"dataset", [] { return &DB::dataset(); },
         [](auto& d) {
             return &d.datasetSchema();
         }},
        {"species", [] { return &DB::species(); },
         [](auto& d) {
             return &d.speciesSchema();
         }},
    };
    const std::shared_ptr<OfflineDatabase> first = sharedDb();
    registerDatabase(first);
    ASSERT_EQ(DB::db(), first);
    for (const Field& field : fields) {
        ASSERT_EQ(field.read(), field.member(*first)) << field.name;
    }
    empty(QStringLiteral("job_schema"));
    ASSERT_TRUE(first->isOpen());

    DB::close();
    EXPECT_FALSE(first->isOpen());

    const std::shared_ptr<OfflineDatabase> second = secondDatabase();
    registerDatabase(second);
    EXPECT_EQ(DB::db(), second);
    for (const Field& field : fields) {
        EXPECT_EQ(field.read(), field.member(*second)) << field.name;
    }
    EXPECT_TRUE(finish(DB::job().select()).empty());
    EXPECT_TRUE(second->isOpen());
    // The closed one opens its file again at its next statement.
    EXPECT_EQ(count(QStringLiteral("job_schema")), 0);
    EXPECT_TRUE(first->isOpen());
}

TEST_F(DBClosingTest, ClosingAlsoClosesTheLocatorsDatabaseThatNothingKept) {
    registerDatabase(sharedDb());
    empty(QStringLiteral("job_schema"));
    ASSERT_TRUE(db().isOpen());

    DB::close();
    EXPECT_FALSE(db().isOpen());
}

}  // namespace tarnwell::testing
