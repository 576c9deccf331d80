#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/utils/service_locator.h"
#include "features/data_synchronisation_management/data/datasources/sync_control_data_source.h"
#include "features/data_synchronisation_management/data/repositories/db_sync_control_repository.h"
#include "features/data_synchronisation_management/services/data_synchronisation_correction_service.h"
#include "features/onboarding_data_synchronisation/domain/usecases/is_data_synced_use_case.h"
#include "service_locator_functions.h"

namespace tarnwell::testing {
namespace {

// The data management feature's registrations over the test's database.
class DataManagementInjectionTest : public TableTest {
protected:
    void SetUp() override {
        sl().reset();
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        injectOnboardingDataSynchronisationServiceLocator();
        injectDataManagementServiceLocator();
    }
    void TearDown() override { sl().reset(); }
};

// Kept alive, so that a second instance cannot take the first one's address.
template <typename T>
std::shared_ptr<void> lookUp() {
    return sl().get<T>();
}

TEST_F(DataManagementInjectionTest, EachKeyGivesItsKindOfInstance) {
    struct Case {
        const char* key;
        bool shared;  // the same instance at every lookup
        std::shared_ptr<void> (*lookUp)();
    };
    for (const Case& c : {
             Case{"IsDataSyncedUseCase", true, &lookUp<IsDataSyncedUseCase>},
             Case{"SyncControlSchema", true, &lookUp<$SyncControlSchemaTable>},
             Case{"DatasetDBManager", false, &lookUp<DatasetDBManager>},
             Case{"IDBDataSource", true, &lookUp<IDBDataSource<DatasetDBManager>>},
             Case{"SyncControlDataSource", false, &lookUp<SyncControlDataSource>},
             Case{"DBSyncControlRepository", true, &lookUp<DBSyncControlRepository>},
             Case{"DataSynchronisationCorrectionService", false,
                  &lookUp<DataSynchronisationCorrectionService>},
         }) {
        SCOPED_TRACE(c.key);
        const std::shared_ptr<void> first = c.lookUp();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first == c.lookUp(), c.shared);
    }
    // The data source singleton is the sync-control one, and the table object the database's
    // table.
    EXPECT_NE(
        dynamic_cast<SyncControlDataSource*>(sl().get<IDBDataSource<DatasetDBManager>>().get()),
        nullptr);
    EXPECT_EQ(sl().get<$SyncControlSchemaTable>()->actualTableName(),
              QStringLiteral("sync_control_schema"));
    EXPECT_EQ(&sl().get<$SyncControlSchemaTable>()->attachedDatabase(),
              static_cast<IQueryExecutor*>(sharedDb().get()));
}

// The initial-synchronisation check's use case runs on the sync-control chain: a dataset's row
// leaves it shut, the recorded end of the first run opens it.
TEST_F(DataManagementInjectionTest, TheGateAsksTheDatabase) {
    empty(QStringLiteral("sync_control_schema"));
    const auto useCase = sl().get<IsDataSyncedUseCase>();
    EXPECT_FALSE(finish(useCase->call(UserQueryParams{7, 3})).right());
    finish(
        db().execute(QStringLiteral("INSERT INTO sync_control_schema (dataset_id, "
                                    "erp_instance_id, user_id, last_sync_date) "
                                    "VALUES (1, 7, 3, 1700000000)")));
    EXPECT_FALSE(finish(useCase->call(UserQueryParams{7, 3})).right());
    finish(sl().get<DBSyncControlRepository>()->recordFirstRunEnd(
        7, 3, DatasetDBManager::FirstRunEnd::completed));
    EXPECT_TRUE(finish(useCase->call(UserQueryParams{7, 3})).right());
}

}  // namespace
}  // namespace tarnwell::testing
