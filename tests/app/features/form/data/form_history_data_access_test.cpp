// The answer history of job form parts on a real encrypted file, alone and inside a caller's
// transaction.
#include "features/form/data/form_history_data_access.h"

#include <stdexcept>

#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/error/state_error.h"
#include "support/fake_crash_reporter.h"

namespace tarnwell::testing {

namespace form_history_cases {

constexpr std::int64_t kJob = 101;
constexpr std::int64_t kForm = 10;
// The cases also use kPart + 1, kPart + 2 and kJob + 1, so these ids have a neighbouring part, a
// part with no rows and a foreign job beside them.
constexpr std::int64_t kPart = 5;

// "data|latest|completed" of the part's rows, oldest first.
QStringList rowsOfPart(OfflineDatabase& db, std::int64_t partId) {
    // Reads the table directly, not through the class under test, so a mistake in its own reads
    // cannot hide a wrong row.
    QStringList rows;
    const SqlRows found = finish(
        db.select(QStringLiteral("SELECT data, is_lasted, is_completed FROM form_history_schema "
                                 "WHERE form_part_id = ? ORDER BY id"),
                  {SqlValue(partId)}));
    for (const SqlRow& row : found) {
        rows << QStringLiteral("%1|%2|%3")
                    .arg(*row.text(QStringLiteral("data")))
                    .arg(*row.integer(QStringLiteral("is_lasted")))
                    .arg(*row.integer(QStringLiteral("is_completed")));
    }
    return rows;
}

// Saves inside the caller's transaction, then fails it.
QCoro::Task<void> saveThenFail(IQueryExecutor& transaction,
                               std::shared_ptr<FormHistoryDataAccess> history) {
    QString data = QStringLiteral("{\"a\":\"inside\"}");
    const auto saved = co_await history->saveFormHistoryData(transaction, std::move(data), kForm,
                                                             kPart, true, kJob);
    // A failed save throws logic_error, which is no runtime_error, so the EXPECT_THROW below
    // cannot take it for the planned failure.
    if (saved.isLeft()) {
        throw std::logic_error("the save inside the transaction failed");
    }
    throw std::runtime_error("the caller fails after the save");
}

class FormHistoryDataAccessTest : public TableTest {
protected:
    // The final count of 1 in the first case holds only if no rows are left from elsewhere.
    void SetUp() override { empty(QStringLiteral("form_history_schema")); }

    FakeCrashReporter crashReporter_;
    std::shared_ptr<FormHistoryDataAccess> history_ = std::make_shared<FormHistoryDataAccess>();
};

TEST_F(FormHistoryDataAccessTest, EachSaveAppendsAndOnlyTheLastIsLatest) {
    ASSERT_TRUE(finish(history_->saveFormHistoryData(db(), QStringLiteral("{\"a\":1}"), kForm,
                                                     kPart, false, kJob))
                    .isRight());
    ASSERT_TRUE(finish(history_->saveFormHistoryData(db(), QStringLiteral("{\"a\":2}"), kForm,
                                                     kPart, true, kJob))
                    .isRight());
    // A save for another part of the same form and job must not clear the latest flag of kPart.
    ASSERT_TRUE(finish(history_->saveFormHistoryData(db(), QStringLiteral("{\"b\":1}"), kForm,
                                                     kPart + 1, false, kJob))
                    .isRight());

    // The first row was latest until the second save turned its flag to 0; the completed flag
    // keeps what each save passed.
    EXPECT_EQ(rowsOfPart(db(), kPart), (QStringList{"{\"a\":1}|0|0", "{\"a\":2}|1|1"}));
    const std::optional<DB_FormHistory> latest =
        finish(history_->getLatestFormHistory(db(), kPart, kJob));
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->data, QStringLiteral("{\"a\":2}"));
    EXPECT_TRUE(latest->isCompleted);
    EXPECT_TRUE(finish(history_->isLatestFormPartHistoryCreated(db(), kPart + 1, kJob)));
    EXPECT_FALSE(finish(history_->isLatestFormPartHistoryCreated(db(), kPart + 2, kJob)));
    EXPECT_FALSE(finish(history_->getLatestFormHistory(db(), kPart, kJob + 1)));

    // Deletes the part's whole history, old rows and latest: 2 of the 3 rows go and the
    // neighbour's one stays.
    EXPECT_EQ(finish(history_->deleteFormPartHistoryData(db(), kPart)), 2);
    EXPECT_EQ(count(QStringLiteral("form_history_schema")), 1);
}

TEST_F(FormHistoryDataAccessTest, ASaveInsideATransactionThatFailsLeavesNothing) {
    ASSERT_TRUE(finish(history_->saveFormHistoryData(db(), QStringLiteral("{\"a\":\"before\"}"),
                                                     kForm, kPart, false, kJob))
                    .isRight());
    IQueryExecutor::TransactionAction action = [history = history_](IQueryExecutor& transaction) {
        // The lambda is no coroutine itself: it passes the pointer by value into saveThenFail,
        // whose frame then shares ownership, so nothing depends on the lambda living through the
        // awaits.
        return saveThenFail(transaction, history);
    };
    EXPECT_THROW(finish(db().transaction(std::move(action))), std::runtime_error);
    // The rollback undoes two changes: the new row, and the clearing of the earlier row's latest
    // flag, which reads 1 again.
    EXPECT_EQ(rowsOfPart(db(), kPart), QStringList{"{\"a\":\"before\"}|1|0"});
}

TEST_F(FormHistoryDataAccessTest, AFirstRowWithoutInitialDataHoldsEmptyAnswers) {
    finish(history_->insertFormPartHistory(db(), kForm, kPart, kJob, {}));
    quillmere::ValueMap initial{
        {QStringLiteral("LocationName"), quillmere::Value(QStringLiteral("Bridge"))}};
    finish(history_->insertFormPartHistory(db(), kForm, kPart + 1, kJob, initial));
    EXPECT_EQ(rowsOfPart(db(), kPart), QStringList{"{}|1|0"});
    EXPECT_EQ(rowsOfPart(db(), kPart + 1), QStringList{"{\"LocationName\":\"Bridge\"}|1|0"});

    // A second latest row, which the writers never leave, fails the read.
    finish(history_->insertFormPartHistory(db(), kForm, kPart, kJob, {}));
    // insertFormPartHistory adds a latest row without clearing the one before it, so the part has
    // two here. It suits only a part's first row; saveFormHistoryData does the clearing.
    EXPECT_THROW(finish(history_->getLatestFormHistory(db(), kPart, kJob)), StateError);
}

}  // namespace form_history_cases

}  // namespace tarnwell::testing
