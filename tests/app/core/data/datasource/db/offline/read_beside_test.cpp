#include <QCoroTimer>
#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/data/datasource/db/offline/database_fixture.h"
#include "core/data/datasource/db/offline/database_worker.h"
#include "core/data/datasource/db/offline/lazy_database.h"
#include "core/data/datasource/db/offline/select_records.h"

namespace tarnwell::testing {

namespace {

using namespace std::chrono_literals;

// Long enough for the other thread on any machine, short enough that a fault fails quickly.
constexpr auto kPatience = 5s;

bool waitFor(const std::atomic<bool>& flag) {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (!flag.load() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(1ms);
    }
    return flag.load();
}

struct BesideNote {
    std::int64_t id = 0;
    std::optional<QString> text;
    std::optional<QByteArray> data;
};

BesideNote noteOf(const SqlRow& row) {
    return {row.integer(QStringLiteral("id")).value_or(0), row.text(QStringLiteral("text")),
            std::get_if<QByteArray>(row.find(QStringLiteral("data")))
                ? std::optional(std::get<QByteArray>(*row.find(QStringLiteral("data"))))
                : std::nullopt};
}

const QString kAllNotes = QStringLiteral("SELECT id, text, data FROM notes ORDER BY id");

[[nodiscard]] QCoro::Task<void> createNotes(IQueryExecutor* database, int count) {
    const QString create =
        QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT, data BLOB)");
    co_await database->executeScript(create);
    for (int id = 1; id <= count; ++id) {
        // Texts, nulls and blobs in turn, so that a value left over from the row before shows.
        const QString insert =
            QStringLiteral("INSERT INTO notes (id, text, data) VALUES (?, ?, ?)");
        SqlArguments arguments{
            std::int64_t{id},
            id % 2 == 1 ? SqlValue(QStringLiteral("note %1").arg(id)) : SqlValue(),
            id % 3 == 0 ? SqlValue(QByteArray(3, char(id))) : SqlValue()};
        co_await database->insert(insert, std::move(arguments));
    }
}

// Gives overlapping reads until the second connection serves them, which it does once open.
void waitUntilReadsGoBeside(LazyDatabase& database) {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (!database.readsBeside() && std::chrono::steady_clock::now() < until) {
        auto first = selectRecords<BesideNote>(database, kAllNotes, {}, &noteOf);
        auto second = selectRecords<BesideNote>(database, kAllNotes, {}, &noteOf);
        finish(std::move(first));
        finish(std::move(second));
        finish(QCoro::sleepFor(5ms));
    }
    ASSERT_TRUE(database.readsBeside());
}

}  // namespace

// Every record gets its own row's values, though one row object carries them all, on the main
// connection and beside it; what the reader throws fails the read and nothing else.
TEST_F(DatabaseTest, RecordsReadWhereTheRowsAreReadHoldTheirOwnRowsValues) {
    auto opened = database();
    run(createNotes(opened.get(), 12));
    waitUntilReadsGoBeside(*opened);
    auto onMain = selectRecords<BesideNote>(*opened, kAllNotes, {}, &noteOf);
    auto beside = selectRecords<BesideNote>(*opened, kAllNotes, {}, &noteOf);
    for (const std::vector<BesideNote>& notes : {run(std::move(onMain)), run(std::move(beside))}) {
        ASSERT_EQ(notes.size(), 12u);
        for (const BesideNote& note : notes) {
            SCOPED_TRACE(note.id);
            EXPECT_EQ(note.text, note.id % 2 == 1
                                     ? std::optional(QStringLiteral("note %1").arg(note.id))
                                     : std::nullopt);
            EXPECT_EQ(note.data, note.id % 3 == 0 ? std::optional(QByteArray(3, char(note.id)))
                                                  : std::nullopt);
        }
    }

    auto failing = [](const SqlRow& row) {
        if (row.integer(QStringLiteral("id")) == 5) {
            throw std::runtime_error("unreadable note");
        }
        return noteOf(row);
    };
    EXPECT_THROW(run(selectRecords<BesideNote>(*opened, kAllNotes, {}, failing)),
                 std::runtime_error);
    EXPECT_EQ(run(selectRecords<BesideNote>(*opened, kAllNotes, {}, &noteOf)).size(), 12u);
}

// A read given while the main connection reads runs at the same time: the first read's rows
// wait on the worker until the second one's arrive, which would never happen one after the
// other.
TEST_F(DatabaseTest, AReadGivenWhileTheMainConnectionReadsRunsBesideIt) {
    auto opened = database();
    run(createNotes(opened.get(), 3));
    waitUntilReadsGoBeside(*opened);
    std::atomic<bool> secondRead = false;
    std::atomic<bool> firstSawSecond = false;
    RowReader waiting = [&](const SqlRow&) {
        firstSawSecond = waitFor(secondRead);
    };
    RowReader telling = [&](const SqlRow&) {
        secondRead = true;
    };
    auto first = opened->readRows(kAllNotes, {}, std::move(waiting));
    auto second = opened->readRows(kAllNotes, {}, std::move(telling));
    run(std::move(first));
    run(std::move(second));
    EXPECT_TRUE(firstSawSecond);
}

// Work that may write, given after a read beside, waits for it: the read sees the file as it
// was when it was given, the write never meets its lock, and a read given after the write sees
// what it wrote.
TEST_F(DatabaseTest, WorkGivenAfterAReadBesideWaitsForItAndIsSeenByReadsAfterIt) {
    auto opened = database();
    run(createNotes(opened.get(), 3));
    waitUntilReadsGoBeside(*opened);
    auto slowNote = [](const SqlRow& row) {
        std::this_thread::sleep_for(30ms);
        return noteOf(row);
    };
    auto onMain = selectRecords<BesideNote>(*opened, kAllNotes, {}, &noteOf);
    auto beside = selectRecords<BesideNote>(*opened, kAllNotes, {}, slowNote);
    auto write = opened->insert(QStringLiteral("INSERT INTO notes (id, text) VALUES (4, 'new')"));
    auto after = selectRecords<BesideNote>(*opened, kAllNotes, {}, &noteOf);
    EXPECT_EQ(run(std::move(onMain)).size(), 3u);
    EXPECT_EQ(run(std::move(beside)).size(), 3u);
    EXPECT_EQ(run(std::move(write)), 4);
    EXPECT_EQ(run(std::move(after)).size(), 4u);
}

// A database in memory is a connection's own: no second connection could read it.
TEST_F(DatabaseTest, ADatabaseInMemoryReadsOnItsOneConnection) {
    opener->settings.path = QStringLiteral(":memory:");
    auto opened = database();
    run(createNotes(opened.get(), 3));
    for (int round = 0; round < 3; ++round) {
        auto first = selectRecords<BesideNote>(*opened, kAllNotes, {}, &noteOf);
        auto second = selectRecords<BesideNote>(*opened, kAllNotes, {}, &noteOf);
        EXPECT_EQ(run(std::move(first)).size(), 3u);
        EXPECT_EQ(run(std::move(second)).size(), 3u);
        run(QCoro::sleepFor(20ms));
    }
    EXPECT_FALSE(opened->readsBeside());
}

// A result comes back as soon as its job ends, while the jobs queued behind it still run.
TEST(DatabaseWorkerTest, AResultComesBackWhileTheJobsBehindItStillRun) {
    DatabaseWorker worker;
    std::atomic<bool> firstBack = false;
    std::atomic<bool> secondSawFirst = false;
    auto firstJob = [](SqliteConnection&) {
        return 1;
    };
    auto secondJob = [&](SqliteConnection&) {
        secondSawFirst = waitFor(firstBack);
    };
    auto first = [](DatabaseWorker& on, auto job, std::atomic<bool>& back) -> QCoro::Task<void> {
        co_await on.run<int>(std::move(job));
        back = true;
    }(worker, firstJob, firstBack);
    auto second = [](DatabaseWorker& on, auto job) -> QCoro::Task<void> {
        co_await on.run<void>(std::move(job));
    }(worker, secondJob);
    finish(std::move(first));
    finish(std::move(second));
    EXPECT_TRUE(secondSawFirst);
}

}  // namespace tarnwell::testing
