/*
 * Drives a LazyDatabase against an encrypted file on disk: how it is keyed, what an opening that
 * fails leaves behind, when the file is opened, and how a row gives its values. The tests steer
 * the opening through the fixture's opener, whose settings hold the path, passphrase and library,
 * and whose counters tell how often the file was opened. A database opens its file with its first
 * statement, so settings are changed and counters reset before that statement is given. A file is
 * read as raw bytes or digested only after the database that wrote it has been destroyed.
 */
#include "core/data/datasource/db/offline/lazy_database.h"

#include <QFile>
#include <optional>
#include <utility>
#include <vector>

#include "core/data/datasource/db/offline/database_fixture.h"
#include "core/data/datasource/db/offline/sqlite_exception.h"
#include "core/data/datasource/db/offline/unsupported_operation_exception.h"

namespace tarnwell::testing {

namespace {

// Takes a bare pointer, so the database must live until the task has finished; callers run it
// within the statement that holds the database.
[[nodiscard]] QCoro::Task<void> createNotes(LazyDatabase* database) {
    const QString create = QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)");
    co_await database->executeScript(create);
    const QString insert = QStringLiteral("INSERT INTO notes (text) VALUES (?)");
    SqlArguments arguments{QStringLiteral("kept")};
    co_await database->insert(insert, std::move(arguments));
}

[[nodiscard]] QCoro::Task<SqlRows> readNotes(IQueryExecutor* executor) {
    const QString select = QStringLiteral("SELECT text FROM notes ORDER BY id");
    co_return co_await executor->select(select);
}

QStringList texts(const SqlRows& rows) {
    QStringList result;
    for (const SqlRow& row : rows) {
        result << row.text("text").value_or(QString());
    }
    return result;
}

// The exception a task ends with, as its text form.
template <typename T>
QString failureOf(QCoro::Task<T> task) {
    // An empty text means that the task ended without an Exception, which is why callers test it
    // with isEmpty(). Exceptions of other types pass through and fail the test.
    try {
        finish(std::move(task));
    } catch (const Exception& error) {
        return error.toString();
    }
    return {};
}

}  // namespace

TEST_F(DatabaseTest, FileIsEncryptedAndReopensWithItsPassphrase) {
    {
        // Scoped so that the connection is closed before the file's bytes are read and a second
        // database opens it.
        auto first = database();
        run(createNotes(first.get()));
    }
    QFile file(opener->settings.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An unencrypted SQLite file begins with this text in its first 16 bytes.
    EXPECT_FALSE(file.read(16).startsWith("SQLite format 3")) << "the header must be encrypted";
    file.close();

    auto again = database();
    EXPECT_EQ(texts(run(readNotes(again.get()))), QStringList{"kept"});
}

TEST_F(DatabaseTest, AnotherPassphraseFailsCleanlyAndLeavesTheFileAlone) {
    // The temporary database lives to the end of this statement, so the task finishes on a live
    // object and the file is closed before its digest is taken.
    run(createNotes(database().get()));
    const QByteArray before = fileDigest();

    opener->settings.passphrase = QStringLiteral("d3Jvbmcta2V5");
    auto wrong = database();
    // SQLCipher takes any key without complaint and finds a wrong one only when it reads a page,
    // so the failure shows at a read.
    const QString failure = failureOf(readNotes(wrong.get()));
    EXPECT_TRUE(failure.contains("The database file cannot be opened")) << failure.toStdString();
    EXPECT_FALSE(failure.contains("d3Jvbmcta2V5")) << "the passphrase must not appear";
    EXPECT_FALSE(wrong->isOpen());
    EXPECT_EQ(fileDigest(), before);
}

TEST_F(DatabaseTest, PassphraseWithQuotesIsKeyedIntact) {
    // Each single quote is doubled for the SQL literal, so one becomes two and two become four,
    // while the double quote stays as it is.
    EXPECT_EQ(LazyDatabase::keyStatement("a'b''c\"d"), "pragma key = 'a''b''''c\"d'");
    opener->settings.passphrase = QStringLiteral("it's a 'key'");
    run(createNotes(database().get()));
    EXPECT_EQ(texts(run(readNotes(database().get()))), QStringList{"kept"});
}

TEST_F(DatabaseTest, DamagedFilesFailAndAreNeverRewritten) {
    const struct {
        const char* name;
        std::function<void(QFile&)> damage;
    } cases[] = {
        {"truncated",
         [](QFile& file) {
             // Shorter than the smallest page SQLite allows, which is 512 bytes, so not even the
             // first page is whole.
             file.resize(100);
         }},
        {"not a database",
         [](QFile& file) {
             file.open(QIODevice::WriteOnly | QIODevice::Truncate);
             file.write(QByteArray(8192, 'x'));
             file.close();
         }},
        {"a plain SQLite text file",
         [](QFile& file) {
             file.open(QIODevice::WriteOnly | QIODevice::Truncate);
             file.write("SQLite format 3 but nothing else");
             file.close();
         }},
    };
    for (const auto& testCase : cases) {
        // Each case starts from a new file, as createNotes could neither open the one damaged
        // before nor create its table twice.
        QFile::remove(opener->settings.path);
        run(createNotes(database().get()));
        QFile file(opener->settings.path);
        testCase.damage(file);
        // Taken after the damage, so that the comparison below shows only what the failed opening
        // did to the file.
        const QByteArray before = fileDigest();
        const qint64 size = QFileInfo(opener->settings.path).size();

        auto damaged = database();
        EXPECT_FALSE(failureOf(readNotes(damaged.get())).isEmpty()) << testCase.name;
        EXPECT_EQ(fileDigest(), before) << testCase.name;
        EXPECT_EQ(QFileInfo(opener->settings.path).size(), size) << testCase.name;
    }
}

TEST_F(DatabaseTest, LibraryWithoutCipherIsRefusedBeforeAnythingIsRead) {
    opener->settings.libraryCandidates = {QStringLiteral(TARNWELL_SYSTEM_SQLITE_PATH)};
    auto plain = database();
    try {
        run(readNotes(plain.get()));
        FAIL() << "a library without the cipher must be refused";
    } catch (const UnsupportedOperationException& error) {
        EXPECT_EQ(error.message(),
                  "This database needs to run with SQLCipher, but that library is not available!");
    }
    // The size of a missing file is 0, so this holds whether the file was never created or was
    // left empty.
    EXPECT_FALSE(QFileInfo(opener->settings.path).size() > 0) << "nothing may be written";
}

TEST_F(DatabaseTest, ConcurrentFirstStatementsShareOneOpening) {
    auto shared = database();
    run(createNotes(shared.get()));
    auto fresh = database();
    opener->calls = 0;
    // QCoro tasks start when they are created, so both reads are under way before either is waited
    // for, and the second finds the opening already begun.
    auto first = readNotes(fresh.get());
    auto second = readNotes(fresh.get());
    EXPECT_EQ(texts(run(std::move(first))), QStringList{"kept"});
    EXPECT_EQ(texts(run(std::move(second))), QStringList{"kept"});
    EXPECT_EQ(opener->calls, 1);
}

TEST_F(DatabaseTest, WaitingStatementsShareAFailedOpeningAndTheNextOneTriesAgain) {
    run(createNotes(database().get()));
    auto flaky = database();
    opener->calls = 0;
    // Only the next opening fails: both waiting reads must end with that one failure, and the
    // third read makes the second call, which succeeds.
    opener->failuresLeft = 1;
    auto first = readNotes(flaky.get());
    auto second = readNotes(flaky.get());
    EXPECT_FALSE(failureOf(std::move(first)).isEmpty());
    EXPECT_FALSE(failureOf(std::move(second)).isEmpty());
    EXPECT_EQ(opener->calls, 1);
    EXPECT_EQ(texts(run(readNotes(flaky.get()))), QStringList{"kept"});
    EXPECT_EQ(opener->calls, 2);
}

TEST_F(DatabaseTest, ClosingEndsTheConnectionAndTheNextStatementOpensTheFileAgain) {
    auto holder = database();
    run(createNotes(holder.get()));
    // In exclusive mode a connection keeps the file's lock from its next write until it closes.
    run(holder->executeScript(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
    run(holder->insert(QStringLiteral("INSERT INTO notes (text) VALUES ('locked')")));
    auto other = database();
    const QString locked = failureOf(other->execute(QStringLiteral("DELETE FROM notes")));
    EXPECT_TRUE(locked.contains("locked")) << locked.toStdString();

    // Counted from here, the DELETE on the other database opens the file once and the read on the
    // holder opens it again, which makes 2.
    opener->calls = 0;
    holder->close();
    EXPECT_FALSE(holder->isOpen());
    EXPECT_EQ(run(other->execute(QStringLiteral("DELETE FROM notes WHERE text = 'locked'"))), 1);
    // Closed before the holder reads, so that the holder's new connection meets no other one.
    other->close();
    EXPECT_EQ(texts(run(readNotes(holder.get()))), QStringList{"kept"});
    EXPECT_TRUE(holder->isOpen());
    EXPECT_EQ(opener->calls, 2) << "each closed database opens its file again";
}

// A row's values by name, in whatever order they are asked for: a name that stands twice gives
// its first column, an unknown one none, and a row read back as one made by hand.
TEST_F(DatabaseTest, ARowGivesEachNamedValueWhateverTheOrderOfAsking) {
    auto opened = database();
    // The third column repeats the name a with the value 3, which no lookup by name may return:
    // asking for a gives 1.
    const QString duplicated = QStringLiteral("SELECT 1 AS a, 2 AS b, 3 AS a, 4 AS c");
    const QString unique = QStringLiteral("SELECT 1 AS a, 2 AS b, 3 AS c, 4 AS d");
    struct Case {
        const QString* sql;
        std::vector<std::pair<const char*, std::optional<std::int64_t>>> asked;
    };
    const Case cases[] = {
        {&duplicated, {{"a", 1}, {"b", 2}, {"a", 1}, {"c", 4}, {"z", std::nullopt}, {"a", 1}}},
        {&unique, {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}},
        {&unique, {{"d", 4}, {"c", 3}, {"a", 1}, {"a", 1}, {"z", std::nullopt}, {"b", 2}}},
    };
    for (const Case& test : cases) {
        // One row object answers the whole list in turn, so an answer that depended on the lookup
        // before it would show, as in d, c, a, a, z, b.
        SCOPED_TRACE(test.sql->toStdString());
        const SqlRows rows = run(opened->select(*test.sql));
        ASSERT_EQ(rows.size(), 1u);
        const SqlRow& read = rows.front();
        // Built only from the columns and values of the row read, so it carries over nothing else
        // that row may hold.
        const SqlRow byHand{read.columns, read.values};
        for (const auto& [name, value] : test.asked) {
            SCOPED_TRACE(name);
            const QString column = QString::fromLatin1(name);
            // For z no value is expected, so find must give a null pointer; for a name that exists
            // it must not.
            EXPECT_EQ(read.find(column) == nullptr, !value);
            EXPECT_EQ(byHand.find(column) == nullptr, !value);
            if (value) {
                EXPECT_EQ(read.integer(column), value);
                EXPECT_EQ(byHand.integer(column), value);
            }
        }
    }
}

}  // namespace tarnwell::testing
