/*
 * Exercises the path of an insert from entity to table: a mapper turns a Note into a companion,
 * the companion lists its present values by column index, and DriftDBManager checks them against a
 * TableDefinition before the engine sees them. Two kinds of failure are kept apart on the way,
 * values that the definition rejects and errors from SQLite itself, and the last test checks how
 * the repository turns each into a DBFailure. The fixture shares one encrypted database among the
 * managers of a test and installs a crash reporter that counts.
 */
#include "core/data/datasource/db/offline/drift_db_manager.h"

#include "core/data/datasource/db/offline/invalid_data_exception.h"
#include "core/data/datasource/db/offline/sqlite_exception.h"
#include "core/data/datasource/db/offline/value.h"
#include "core/data/i_simplified_repository.h"
#include "core/data/datasource/db/offline/database_fixture.h"

namespace tarnwell::testing {

namespace {

// The order of the columns matters, as toInsertValues refers to them by index 0 to 3. Only title
// must be given with a value: id and pinned may be left out, and body may be null.
const TableDefinition kNotes{QStringLiteral("note_schema"),
                             {{"id", ColumnType::integer, false, true},
                              {"title", ColumnType::text, false, false},
                              {"pinned", ColumnType::boolean, false, true},
                              {"body", ColumnType::text, true, false}}};

struct NoteCompanion {
    Value<std::int64_t> id;
    Value<QString> title;
    Value<std::int64_t> pinned;
    Value<std::optional<QString>> body;

    InsertValues toInsertValues() const {
        InsertValues values;
        if (id.present())
            values.push_back({0, id.value()});
        if (title.present())
            values.push_back({1, title.value()});
        if (pinned.present())
            values.push_back({2, pinned.value()});
        if (body.present()) {
            // Body has two levels: an absent value leaves the column out of the insert, while a
            // present but empty optional writes an SQL null.
            values.push_back({3, body.value() ? SqlValue(*body.value()) : SqlValue()});
        }
        return values;
    }
};

struct Note {
    std::int64_t id;
    QString title;
};

class NoteMapper final : public EntityMapper<Note, SqlRow, NoteCompanion> {
public:
    Note toEntity(const SqlRow& row) const override {
        return {*row.integer("id"), *row.text("title")};
    }
    // An id of 0 and an empty title count as not set and stay absent. For the title this means
    // that the insert is rejected, because the column is required.
    NoteCompanion toUpdateCompanion(const Note& note) const override {
        NoteCompanion companion;
        if (note.id != 0) {
            companion.id = note.id;
        }
        if (!note.title.isEmpty()) {
            companion.title = note.title;
        }
        return companion;
    }
};

class CountingReporter final : public ICrashReporter {
public:
    int reports = 0;
    void recordError(const QString&, const QString&, const QString&) override { ++reports; }
    void log(const QString&) override {}
};

// The columns must agree with kNotes. The default of pinned serves inserts that leave it out, as
// the tests here mostly do.
[[nodiscard]] QCoro::Task<void> createTable(IQueryExecutor* database) {
    const QString create = QStringLiteral(
        "CREATE TABLE note_schema (id INTEGER PRIMARY KEY, title TEXT NOT NULL, "
        "pinned INTEGER NOT NULL DEFAULT 0 CHECK (pinned IN (0, 1)), body TEXT)");
    co_await database->executeScript(create);
}

[[nodiscard]] QCoro::Task<QStringList> titles(IQueryExecutor* database) {
    const QString select = QStringLiteral("SELECT id, title FROM note_schema ORDER BY id");
    const SqlRows rows = co_await database->select(select);
    QStringList result;
    for (const SqlRow& row : rows) {
        result << QStringLiteral("%1:%2").arg(*row.integer("id")).arg(*row.text("title"));
    }
    co_return result;
}

}  // namespace

class DriftDBManagerTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        shared = database();
        run(createTable(shared.get()));
        // Installed as a raw pointer to a member of the fixture, so TearDown has to remove it
        // before the fixture is destroyed.
        CrashReporter::install(&reporter);
    }
    void TearDown() override { CrashReporter::install(nullptr); }

    // Each call builds a new manager on the same database, so what one call wrote is visible to
    // the next.
    std::shared_ptr<DriftDBManager<NoteCompanion>> manager() {
        return std::make_shared<DriftDBManager<NoteCompanion>>(shared, kNotes);
    }

    std::shared_ptr<LazyDatabase> shared;
    CountingReporter reporter;
};

TEST_F(DriftDBManagerTest, InsertModesMeetingAnExistingKey) {
    const struct {
        InsertMode mode;
        bool fails;
        QStringList after;
    } cases[] = {
        {InsertMode::insert, true, {"1:first"}},
        {InsertMode::insertOrAbort, true, {"1:first"}},
        {InsertMode::insertOrFail, true, {"1:first"}},
        {InsertMode::insertOrIgnore, false, {"1:first"}},
        {InsertMode::insertOrReplace, false, {"1:second"}},
        {InsertMode::replace, false, {"1:second"}},
    };
    for (const auto& testCase : cases) {
        // Each mode starts from the single row 1:first, whatever the mode before it left behind.
        run(shared->execute(QStringLiteral("DELETE FROM note_schema")));
        run(manager()->insert(NoteCompanion{1, QStringLiteral("first"), {}, {}}));
        bool failed = false;
        try {
            const std::int64_t id = run(manager()->insert(
                NoteCompanion{1, QStringLiteral("second"), {}, {}}, testCase.mode));
            // With insertOrIgnore no row is written, so there is no new id to compare.
            if (testCase.mode != InsertMode::insertOrIgnore) {
                EXPECT_EQ(id, 1) << int(testCase.mode);
            }
        } catch (const SqliteException& error) {
            failed = true;
            // SQLite's extended codes keep the primary code in their low byte: a primary key clash
            // is 1555, which is 6 * 256 + 19.
            EXPECT_EQ(error.primaryCode(), 19) << "a constraint error";  // SQLITE_CONSTRAINT
        }
        EXPECT_EQ(failed, testCase.fails) << int(testCase.mode);
        EXPECT_EQ(run(titles(shared.get())), testCase.after) << int(testCase.mode);
    }
}

TEST_F(DriftDBManagerTest, InvalidValuesNeverReachTheEngine) {
    const struct {
        const char* name;
        NoteCompanion companion;
    } cases[] = {
        {"required column missing", NoteCompanion{}},
        {"null where none is allowed", NoteCompanion{{}, {}, {}, std::optional<QString>()}},
        {"boolean out of range", NoteCompanion{{}, QStringLiteral("t"), 2, {}}},
    };
    for (const auto& testCase : cases) {
        // The exception type is the point: the table's own CHECK would also refuse a pinned of 2,
        // but as a SqliteException from the engine.
        EXPECT_THROW(run(manager()->insert(testCase.companion)), InvalidDataException)
            << testCase.name;
    }
    EXPECT_TRUE(run(titles(shared.get())).isEmpty());
}

TEST_F(DriftDBManagerTest, RepositoryTellsInvalidDataFromEngineFailures) {
    ISimplifiedRepository<Note, SqlRow, NoteCompanion> repository(manager(),
                                                                  std::make_shared<NoteMapper>());
    const auto stored = run(repository.insert(Note{5, QStringLiteral("kept")}));
    ASSERT_TRUE(stored.isRight());
    // On success the right side carries the id of the stored row.
    EXPECT_EQ(stored.right(), 5);

    // The mapper leaves the empty title absent, so the manager refuses the insert. The failure has
    // a fixed message and no detail.
    const auto invalid = run(repository.insert(Note{6, QString()}));
    ASSERT_TRUE(invalid.isLeft());
    EXPECT_EQ(invalid.left(), DBFailure(QStringLiteral("Insert failed due to invalid data")));
    EXPECT_TRUE(invalid.left().detail().isEmpty());

    // Id 5 is already stored and the values are valid, so this one fails in the engine; its
    // message is general and SQLite's text goes into the detail.
    const auto duplicate = run(repository.insert(Note{5, QStringLiteral("again")}));
    ASSERT_TRUE(duplicate.isLeft());
    EXPECT_EQ(duplicate.left().message(), "Unknown database exception");
    EXPECT_TRUE(duplicate.left().detail().contains("UNIQUE"))
        << duplicate.left().detail().toStdString();
    // Both failures are reported, the successful insert isn't.
    EXPECT_EQ(reporter.reports, 2);
}

}  // namespace tarnwell::testing
