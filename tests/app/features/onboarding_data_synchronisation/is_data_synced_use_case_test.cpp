#include "features/onboarding_data_synchronisation/domain/usecases/is_data_synced_use_case.h"

#include <gtest/gtest.h>

#include "core/data/datasource/db/offline/generated_table.h"
#include "core/utils/json.h"
// After the two above, which it expects.
#include "core/data/datasource/db/tables/table_fixture.h"

namespace tarnwell {
namespace {

using testing::finish;

class IsDataSyncedUseCaseTest : public testing::TableTest {
protected:
    void SetUp() override { empty(QStringLiteral("sync_control_schema")); }

    static void addSyncControl(std::int64_t erpInstanceId, std::int64_t userId) {
        finish(db().execute(QStringLiteral("INSERT INTO sync_control_schema (dataset_id, "
                                           "erp_instance_id, user_id, last_sync_date) "
                                           "VALUES (1, ?, ?, 1700000000)"),
                            {SqlValue(erpInstanceId), SqlValue(userId)}));
    }

    static bool synced(qint64 erpInstanceId, qint64 userId) {
        IsDataSyncedUseCase useCase(sharedDb());
        const auto result = finish(useCase.call(UserQueryParams{erpInstanceId, userId}));
        return result.right();
    }
};

// Only a row of this very instance and user counts: another user's download on the same
// instance, or this user's on another instance, leaves the first run to do.
TEST_F(IsDataSyncedUseCaseTest, OnlyARowOfThePairCounts) {
    EXPECT_FALSE(synced(1, 1));
    addSyncControl(1, 2);
    addSyncControl(2, 1);
    EXPECT_FALSE(synced(1, 1));
    addSyncControl(1, 1);
    addSyncControl(1, 1);
    EXPECT_TRUE(synced(1, 1));
}

}  // namespace
}  // namespace tarnwell
