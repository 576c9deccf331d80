/*
 * Builds offline database files shaped like versions 1 to 18, lets the upgrade run on them and
 * compares the result with a freshly created version 19 file. Table definitions drive the work:
 * tablesOf supplies them for a version, fixtureScript turns them into SQL with rows, and
 * contentQuery and newColumnQuery derive from them what must survive or hold a default. Files are
 * prepared through a plain handle, which leaves the stored version alone. That handle has to be
 * closed before offline opens the same file, where the first query runs the upgrade. Separate
 * tests cover versions 1 and 3, a failing fix and an unknown stored version.
 */
#include <set>

#include "core/data/datasource/db/offline/dataset_seed.h"
#include "core/data/datasource/db/offline/migration_steps.h"
#include "generated/offline/schema_versions.h"
#include "core/data/datasource/db/offline/schema_fixture.h"

namespace tarnwell::testing {

namespace {

using Kind = MigrationOperation::Kind;

// The tables of version 1, from what the step to version 2 reads and changes: the tables of
// version 2 less those the step creates, less the columns its rebuilds add, with the old layer
// table and the layer selections as they were.
std::vector<TableDefinition> versionOneTables(const VersionedSchema& two) {
    std::set<QString> created;
    std::map<QString, QStringList> added;
    // Steps are keyed by the version they start from, so at(1) is the step that leads from 1 to 2.
    for (const MigrationOperation& operation : MigrationSteps::steps().at(1)) {
        if (operation.kind == Kind::createTable) {
            created.insert(operation.table);
        } else if (operation.kind == Kind::rebuildTable) {
            added[operation.table] = operation.columns;
        }
    }
    std::vector<TableDefinition> tables;
    for (const SchemaEntity* entity : two.entities()) {
        const TableDefinition* table = entity->tableDefinition();
        if (table == nullptr || created.contains(table->name)) {
            continue;
        }
        std::vector<ColumnDefinition> columns;
        for (const ColumnDefinition& column : table->columns) {
            // The lookup creates an empty list for a table that no rebuild touches, so such a
            // table keeps its full set of columns.
            if (!added[table->name].contains(column.name)) {
                columns.push_back(column);
            }
        }
        // The table constraints are taken over unchanged from version 2, so none of them may name
        // a column that the filter above has dropped, or the CREATE TABLE of the fixture fails.
        tables.emplace_back(table->name, std::move(columns), std::vector<QString>{},
                            std::vector<std::vector<QString>>{}, table->tableConstraints);
    }
    const auto integer = [](const char* name) {
        return ColumnDefinition{.name = QString::fromLatin1(name), .type = ColumnType::integer};
    };
    // The generated row for this table is id 100, user_id 101, layer_id 102 and is_selected 1.
    // User 101 is not among the fixture's users, and the version 1 test expects no selection of
    // that user after the upgrade.
    tables.emplace_back(
        QStringLiteral("user_layer_selection_schema"),
        std::vector<ColumnDefinition>{
            {.name = "id", .type = ColumnType::integer, .constraint = "PRIMARY KEY AUTOINCREMENT"},
            integer("user_id"),
            integer("layer_id"),
            {.name = "is_selected", .type = ColumnType::boolean}});
    // The column order matters here: rowsForTheFixes inserts into this table without naming
    // columns, so (2, 'Property', 1, 14.5) is read as id, name, is_editable and
    // visible_zoom_level.
    tables.emplace_back(
        QStringLiteral("layer_schema"),
        std::vector<ColumnDefinition>{
            {.name = "id", .type = ColumnType::integer, .constraint = "PRIMARY KEY"},
            {.name = "name", .type = ColumnType::text},
            {.name = "is_editable", .type = ColumnType::boolean},
            {.name = "visible_zoom_level", .type = ColumnType::real}});
    return tables;
}

// Snapshots are requested from version 2 upwards, and version 1 is worked out backwards from the
// snapshot of version 2. The definitions are copied, so the result does not depend on the schema
// object, which is gone on return.
std::vector<TableDefinition> tablesOf(int version, IQueryExecutor& unopened) {
    const auto two = SchemaVersions::create(std::max(version, 2), unopened);
    if (version == 1) {
        return versionOneTables(*two);
    }
    std::vector<TableDefinition> tables;
    for (const SchemaEntity* entity : two->entities()) {
        if (const TableDefinition* table = entity->tableDefinition()) {
            tables.push_back(*table);
        }
    }
    return tables;
}

// Derives the value from the column's position, which is what makes swapped columns visible. The
// four columns of layer_schema get 100, 'layer_schema.name', 0 and 3.5. Expected values in the
// tests rest on these numbers, for example 100 for an id in first place and 101 for the integer
// after it, so a change of the formula changes them too.
QString literal(const ColumnDefinition& column, const QString& table, int position) {
    switch (column.type) {
        case ColumnType::text:
            return QStringLiteral("'%1.%2'").arg(table, column.name);
        case ColumnType::real:
            return QString::number(position + 0.5);
        case ColumnType::boolean:
            return QString::number(position % 2);
        case ColumnType::dateTime:
            return QString::number(1700000000 + position);
        default:
            return QString::number(100 + position);
    }
}

// One row in every table, each column its own value, so that a copy by position shows.
QString oneRowEach(const std::vector<TableDefinition>& tables) {
    QStringList inserts;
    for (const TableDefinition& table : tables) {
        QStringList names, values;
        for (size_t i = 0; i < table.columns.size(); ++i) {
            names << QLatin1Char('"') + table.columns[i].name + QLatin1Char('"');
            values << literal(table.columns[i], table.name, static_cast<int>(i));
        }
        inserts << QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3);")
                       .arg(table.name, names.join(", "), values.join(", "));
    }
    return inserts.join(QLatin1Char('\n'));
}

QString datasetRows(int version) {
    QStringList rows;
    for (const DatasetSeed::Row& row : DatasetSeed::rows()) {
        QString name = row.displayName;
        // With this name in the file, the later check for "Location" can pass from version 18 only
        // if the upgrade writes the dataset name again, even when a single step is left to run.
        if (version == 18 && row.id == 8) {
            name = QStringLiteral("Changed meanwhile");
        }
        rows << QStringLiteral("(%1, '%2')").arg(row.id).arg(name);
    }
    return QStringLiteral("INSERT INTO dataset_schema (id, display_name) VALUES ") + rows.join(", ")
           + QLatin1Char(';');
}

// The rows the fixes work on, where the version has their tables.
QString rowsForTheFixes(int version) {
    // Together with the generated row, whose dataset_id is 101, the table starts with six
    // downloads. Which of them remain depends on the version the upgrade starts from.
    QStringList statements{
        // Last downloads of five datasets, by their seeded ids.
        "INSERT INTO sync_control_schema (id, dataset_id, erp_instance_id, last_sync_date, "
        "user_id) "
        "VALUES (1, 8, 1, 1700000000, 1), (2, 7, 1, 1700000000, 1), (3, 13, 1, 1700000000, 1), "
        "(4, 4, 1, 1700000000, 1), (5, 2, 1, 1700000000, 1);",
    };
    if (version == 1) {
        // Counting the generated rows, the file has instances 1, 2 and 100, users 1 and 100, and
        // layers 1, 2 and 100. The upgrade must make 3 x 3 = 9 map layers of them and 9 x 2 = 18
        // selections.
        statements << "INSERT INTO erp_instance_schema (id, tenant_id, code, name) VALUES "
                      "(1, 1, 'E1', 'One'), (2, 1, 'E2', 'Two');"
                   << "INSERT INTO user_schema (id, oid, name) VALUES (1, 'oid-1', 'User');"
                   << "INSERT INTO layer_schema VALUES (1, 'Health And Safety', 0, 1.0), "
                      "(2, 'Property', 1, 14.5);";
    }
    if (version == 3) {
        // Layer id 2 occurs in both instances, but only the one of instance 1 has a register type.
        // A fix that removed selections by layer id alone would also lose the selection of
        // instance 2.
        statements << "INSERT INTO map_layer_schema (erp_instance_id, id, name, is_editable, "
                      "visible_zoom_level, register_type_source_id) VALUES "
                      "(1, 1, 'Job', 1, 1.0, NULL), (1, 2, 'Registers', 1, 1.0, 5), "
                      "(2, 2, 'Property', 1, 14.5, NULL);"
                   << "INSERT INTO user_layer_selection_schema (id, erp_instance_id, user_id, "
                      "layer_id, is_selected) VALUES (1, 1, 1, 1, 1), (2, 1, 1, 2, 1), "
                      "(3, 2, 1, 2, 1);";
    }
    if (version <= 3) {
        // Histories 1 and 2 share job 10 and form 20, and the first is marked as the latest.
        // History 3 belongs to another job that has no latest history, so it must end without a
        // part.
        statements << "INSERT INTO form_history_schema (id, job_id, form_id, data, is_lasted, "
                      "is_completed, created_time) VALUES (1, 10, 20, 'latest', 1, 0, 1700000500), "
                      "(2, 10, 20, 'earlier', 0, 0, 1700000400), (3, 11, 21, 'old', 0, 0, 1);";
    }
    if (version == 11 || version == 12) {
        // 777 lies well away from the generated numbers, which start at 100, so finding it under
        // the new column name shows that the value itself was carried over.
        statements << "INSERT INTO job_resource_booking_schema (erp_instance_id, id, job_id) "
                      "VALUES (1, 1, 777);";
    }
    return statements.join(QLatin1Char('\n'));
}

// The tables whose rows the fixes change; their checks stand apart.
bool changedByFixes(const QString& table, int version) {
    if (table == "sync_control_schema" || table == "dataset_schema") {
        return true;
    }
    return (version == 1 || version == 3)
           && (table == "map_layer_schema" || table == "user_layer_selection_schema");
}

// Gives the name a column carries in the newest version. Without this mapping contentQuery would
// take job_id for a dropped column and leave it out on both sides, and a loss of its values would
// go unnoticed.
QString renamed(const QString& table, const QString& column, int version) {
    if (version <= 12 && column == "job_id" && table.contains("job_resource_booking")) {
        return QStringLiteral("enterprise_job_id");
    }
    return column;
}

// Every table's rows as one text, over the columns the two versions share (under the names of
// the newer one): a single query for the whole file.
QString contentQuery(const std::vector<TableDefinition>& older, int version,
                     const std::map<QString, TableDefinition>& newer, bool asNewer) {
    QStringList parts;
    for (const TableDefinition& table : older) {
        const auto now = newer.find(table.name);
        // Tables that the upgrade drops, such as layer_schema, have nothing to be compared with.
        // The same test applies to both the old and the new file, so the two results list the same
        // tables.
        if (now == newer.end() || changedByFixes(table.name, version)) {
            continue;
        }
        QStringList columns;
        for (const ColumnDefinition& column : table.columns) {
            const QString current = renamed(table.name, column.name, version);
            if (now->second.indexOf(current) >= 0) {
                // The old file knows the old name and the upgraded file the new one. The order
                // follows the older definition in both cases, so the texts line up even if the
                // upgrade has moved a column.
                columns << QStringLiteral("quote(\"%1\")").arg(asNewer ? current : column.name);
            }
        }
        // A row becomes text such as 1,'T01','Example', and rows are joined with a bar. quote
        // writes NULL as a word; without it a single NULL would make the whole row NULL and
        // group_concat would skip that row. Sorting the row texts keeps the stored order of rows
        // out of the comparison.
        parts << QStringLiteral(
                     "SELECT '%1' AS tbl, (SELECT group_concat(r, '|') FROM (SELECT %2 "
                     "AS r FROM \"%1\" ORDER BY 1)) AS content")
                     .arg(table.name, columns.join(" || ',' || "));
    }
    return parts.join(" UNION ALL ");
}

// An empty table yields NULL from group_concat, which is stored as an empty string. The upgrade
// test fills its map of the old contents the same way, so the two maps can be compared directly.
std::map<QString, QString> contents(IQueryExecutor& database, const QString& query) {
    std::map<QString, QString> result;
    for (const SqlRow& row : SchemaTest::select(database, query)) {
        result[*row.text("tbl")] = row.text("content").value_or(QString());
    }
    return result;
}

// Rows whose columns added after the version do not hold their default (or NULL).
QString newColumnQuery(const std::vector<TableDefinition>& older, int version,
                       const std::map<QString, TableDefinition>& newer) {
    QStringList parts;
    for (const TableDefinition& table : older) {
        const auto now = newer.find(table.name);
        if (now == newer.end()) {
            continue;
        }
        for (const ColumnDefinition& column : now->second.columns) {
            // In files up to version 12 enterprise_job_id holds what job_id held before, not a
            // default, so it counts as renamed rather than new.
            const bool isNew = table.indexOf(column.name) < 0
                               && !(column.name == "enterprise_job_id" && version <= 12);
            // The fix of the step to version 4 fills form_part_id itself.
            if (!isNew || column.name == "form_part_id" || changedByFixes(table.name, version)) {
                continue;
            }
            const QString expected = column.sqlDefault.isEmpty() ? "NULL" : column.sqlDefault;
            // Each part returns a row only where the value is wrong, so a correct file gives an
            // empty result. IS NOT is needed because a comparison with <> yields NULL when either
            // side is NULL, and a wrong or missing default would then pass.
            parts << QStringLiteral("SELECT '%1.%2' AS name FROM \"%1\" WHERE \"%2\" IS NOT %3")
                         .arg(table.name, column.name, expected);
        }
    }
    // An empty string means that no column needs checking, and the caller has to skip the query in
    // that case.
    return parts.isEmpty() ? QString() : parts.join(" UNION ALL ");
}

// Handles null, text and integers. Any other type held by the value makes std::get throw, so
// queries must cast or concatenate such columns first.
QStringList texts(const SqlRows& rows, const char* column) {
    QStringList result;
    for (const SqlRow& row : rows) {
        const SqlValue& value = row[column];
        result << (isNull(value) ? QStringLiteral("null")
                   : std::holds_alternative<QString>(value)
                       ? std::get<QString>(value)
                       : QString::number(std::get<std::int64_t>(value)));
    }
    return result;
}

}  // namespace

class SchemaUpgradeTest : public SchemaTest {
protected:
    // A file as an application of that version left it: its tables and indexes, the datasets,
    // one row in every table and the rows that the fixes work on.
    std::vector<TableDefinition> buildFixture(const QString& file, int version) {
        // The handle is local and therefore gone on return, which lets the caller open the same
        // path for the upgrade straight away.
        auto preparing = plain(file);
        SchemaTest::script(*preparing, fixtureScript(version));
        return tablesOf(version, *unopened);
    }

    QString fixtureScript(int version) {
        const std::vector<TableDefinition> tables = tablesOf(version, *unopened);
        QStringList script;
        for (const TableDefinition& table : tables) {
            script << table.createStatement();
        }
        // The indexes come from the version 2 snapshot whatever version is being built; entities
        // without a table definition are the ones taken.
        const Schema2 indexes(*unopened);
        for (const SchemaEntity* entity : indexes.entities()) {
            if (entity->tableDefinition() == nullptr) {
                script << entity->createStatement() + QLatin1Char(';');
            }
        }
        // Rows follow the tables they go into, and user_version decides at which step the upgrade
        // of this file begins.
        script << oneRowEach(tables) << datasetRows(version) << rowsForTheFixes(version)
               << QStringLiteral("PRAGMA user_version = %1;").arg(version);
        return script.join(QLatin1Char('\n'));
    }

    std::map<QString, TableDefinition> newestTables() {
        std::map<QString, TableDefinition> tables;
        for (const TableDefinition& table : tablesOf(19, *unopened)) {
            tables.emplace(table.name, table);
        }
        return tables;
    }

    // Schema objects need an executor to be constructed, and this one serves for that alone. It is
    // created with the fixture object, before SetUp, so plain and path must already work at that
    // point.
    std::unique_ptr<LazyDatabase> unopened = plain(path(QStringLiteral("never-opened.sqlite")));
};

// All eighteen files are built, read and upgraded side by side, each on its own worker.
TEST_F(SchemaUpgradeTest, EveryOlderVersionUpgradesToTheNewStructureKeepingItsRows) {
    constexpr int kOldest = 1, kNewestOld = 18;
    std::map<QString, TableStructure> expected;
    {
        auto fresh = offline(path(QStringLiteral("new.sqlite")));
        expected = structuresOf(*fresh);
    }
    // Rebuilt from the snapshots, the staging job tables keep the reference of user_id that a
    // new file's live definitions leave out.
    for (const char* table : {"job_staging_schema", "job_file_staging_schema"}) {
        expected[table].references.push_back("user_id -> user_schema (id)");
    }
    const std::map<QString, TableDefinition> newest = newestTables();
    const auto file = [this](int version) {
        return path(QStringLiteral("version-%1.sqlite").arg(version));
    };

    std::map<int, std::vector<TableDefinition>> older;
    std::map<int, std::map<QString, QString>> before;
    {
        // The handles are declared before the tasks that use them, so they are destroyed after
        // them. The end of the block closes the old files before they are opened again for the
        // upgrade.
        std::vector<std::unique_ptr<LazyDatabase>> preparing;
        std::vector<QCoro::Task<void>> built;
        std::vector<QCoro::Task<SqlRows>> read;
        for (int version = kOldest; version <= kNewestOld; ++version) {
            older[version] = tablesOf(version, *unopened);
            preparing.push_back(plain(file(version)));
            built.push_back(preparing.back()->executeScript(fixtureScript(version)));
        }
        // The scripts have to be finished before the contents are read, or a query could meet a
        // file without its tables or rows.
        for (auto& task : built) {
            finish(std::move(task));
        }
        for (int version = kOldest; version <= kNewestOld; ++version) {
            read.push_back(preparing[version - kOldest]->select(
                contentQuery(older[version], version, newest, false)));
        }
        for (int version = kOldest; version <= kNewestOld; ++version) {
            for (const SqlRow& row : finish(std::move(read[version - kOldest]))) {
                before[version][*row.text("tbl")] = row.text("content").value_or(QString());
            }
        }
    }
    std::vector<std::unique_ptr<OfflineDatabase>> databases;
    std::vector<QCoro::Task<SqlRows>> opened;
    for (int version = kOldest; version <= kNewestOld; ++version) {
        databases.push_back(offline(file(version)));
        // Any first query would start the upgrade; this one also brings back the version the file
        // ends up with.
        opened.push_back(databases.back()->select(QStringLiteral("PRAGMA user_version")));
    }

    for (int version = kOldest; version <= kNewestOld; ++version) {
        SCOPED_TRACE("from version " + std::to_string(version));
        OfflineDatabase& upgraded = *databases[version - kOldest];
        const SqlRows stored = finish(std::move(opened[version - kOldest]));
        EXPECT_EQ(stored.front().integer("user_version"), 19);
        // SQLite keeps this setting per connection and not in the file, so it has to be on again
        // once the upgrade is over.
        EXPECT_EQ(integer(upgraded, "PRAGMA foreign_keys"), 1);
        EXPECT_EQ(structuresOf(upgraded), expected);
        EXPECT_EQ(contents(upgraded, contentQuery(older[version], version, newest, true)),
                  before[version]);
        const QString defaults = newColumnQuery(older[version], version, newest);
        if (!defaults.isEmpty()) {
            EXPECT_EQ(texts(select(upgraded, defaults), "name"), QStringList());
        }

        // The last downloads of the datasets whose new columns or fixed rows need them again.
        QStringList kept{"2", "101"};
        // Datasets 2 and 101 stay from whichever version the upgrade starts. From version 1
        // nothing else is left, from 14 also 7 and 13, from 17 also 8, and from 18 all six
        // downloads remain.
        if (version > 1) {
            kept << "7";
        }
        if (version > 16) {
            kept << "8";
        }
        if (version > 13) {
            kept << "13";
        }
        if (version > 17) {
            kept << "4";
        }
        kept.sort();
        // Both lists are sorted as text, so "101" comes before "13" in each, and the order in
        // which the query returns rows does not matter.
        QStringList datasets = texts(
            select(upgraded, "SELECT CAST(dataset_id AS TEXT) AS d FROM sync_control_schema"), "d");
        datasets.sort();
        EXPECT_EQ(datasets, kept);

        EXPECT_EQ(texts(select(upgraded, "SELECT display_name FROM dataset_schema WHERE id = 8"),
                        "display_name"),
                  QStringList{"Location"});
        // The fixture already holds the seeded datasets and one generated row, so a fix that
        // dropped a dataset or added one twice would miss this number.
        EXPECT_EQ(integer(upgraded, "SELECT count(*) FROM dataset_schema"), 51);
        if (version == 11 || version == 12) {
            EXPECT_EQ(integer(upgraded,
                              "SELECT enterprise_job_id FROM job_resource_booking_schema "
                              "WHERE erp_instance_id = 1 AND id = 1"),
                      777);
        }
    }
}

TEST_F(SchemaUpgradeTest, FromVersionOneTheOldLayersComeBackForEveryErpInstanceAndUser) {
    buildFixture(path(), 1);
    auto upgraded = offline(path());
    EXPECT_EQ(tableNames(*upgraded).contains("layer_schema"), false);
    // Each of the three old layers appears once for each of the instances 1, 2 and 100, the
    // generated layer 100 included.
    EXPECT_EQ(
        texts(select(*upgraded,
                     "SELECT erp_instance_id || ':' || id || ':' || name AS layer "
                     "FROM map_layer_schema ORDER BY erp_instance_id, id"),
              "layer"),
        QStringList({"1:1:Health And Safety", "1:2:Property", "1:100:layer_schema.name",
                     "2:1:Health And Safety", "2:2:Property", "2:100:layer_schema.name",
                     "100:1:Health And Safety", "100:2:Property", "100:100:layer_schema.name"}));
    EXPECT_EQ(integer(*upgraded, "SELECT count(*) FROM user_layer_selection_schema"), 18)
        << "every layer for each of the two users";
    // The same 18 again means that no selection is switched off and none belongs to another user,
    // such as the generated user 101.
    EXPECT_EQ(integer(*upgraded,
                      "SELECT count(*) FROM user_layer_selection_schema "
                      "WHERE is_selected = 1 AND user_id IN (1, 100)"),
              18);
}

TEST_F(SchemaUpgradeTest, FromVersionThreeRegisterLayersGoAndFormHistoriesGetTheirParts) {
    buildFixture(path(), 3);
    auto upgraded = offline(path());
    EXPECT_EQ(texts(select(*upgraded,
                           "SELECT erp_instance_id || ':' || id AS layer "
                           "FROM map_layer_schema ORDER BY 1"),
                    "layer"),
              QStringList({"1:1", "2:2"}));
    // The selection of layer 1:2 goes with its layer. The generated selection 101:103 stays, as it
    // points at neither of the removed layers, 1:2 and the generated 100:101.
    EXPECT_EQ(texts(select(*upgraded,
                           "SELECT erp_instance_id || ':' || layer_id AS selection "
                           "FROM user_layer_selection_schema "
                           "ORDER BY erp_instance_id, layer_id"),
                    "selection"),
              QStringList({"1:1", "2:2", "101:103"}));

    const SqlRows parts = select(*upgraded, "SELECT * FROM job_form_part_schema");
    // Stops the test here on a mismatch, since the lines below read the first row.
    ASSERT_EQ(parts.size(), 1u) << "one part for the one latest history";
    EXPECT_EQ(parts[0].integer("job_id"), 10);
    EXPECT_EQ(parts[0].integer("form_id"), 20);
    EXPECT_EQ(parts[0].integer("is_form_part"), 0);
    EXPECT_EQ(parts[0].integer("is_completed"), 0);
    EXPECT_EQ(parts[0].integer("created_time"), 1700000500);
    // The database assigns this id, so it is read back instead of being assumed.
    const std::int64_t part = *parts[0].integer("id");
    // History 2 is not the latest but shares job and form with history 1, so both must point at
    // the same part.
    EXPECT_EQ(texts(select(*upgraded,
                           "SELECT id || ':' || ifnull(form_part_id, 'none') AS link "
                           "FROM form_history_schema ORDER BY id"),
                    "link"),
              QStringList({QStringLiteral("1:%1").arg(part), QStringLiteral("2:%1").arg(part),
                           "3:none", "100:none"}));
    EXPECT_EQ(
        integer(*upgraded, "SELECT count(*) FROM adhoc_form_schema WHERE is_adhoc_job_form = 1"),
        1);
}

TEST_F(SchemaUpgradeTest, AFailingFixLeavesTheFileForTheNextStartToUpgrade) {
    buildFixture(path(), 6);
    {
        // The fix after the step to version 7 writes is_history of every file row.
        auto trapping = plain(path());
        script(*trapping,
               "CREATE TRIGGER trap BEFORE UPDATE ON file_schema "
               "BEGIN SELECT RAISE(ABORT, 'injected fault'); END;");
    }
    // Taken after the trigger is in place and its handle closed, so the digest covers the file
    // exactly as the failing upgrade finds it.
    const QByteArray before = digest(path());
    {
        auto failing = offline(path());
        try {
            userVersion(*failing);
            FAIL() << "the upgrade must fail";
        } catch (const Exception& error) {
            EXPECT_TRUE(error.message().contains("injected fault"))
                << error.message().toStdString();
        }
    }
    // RAISE(ABORT) undoes just the statement that fired the trigger. Equal bytes therefore show
    // that the steps completed before it were rolled back as well.
    EXPECT_EQ(digest(path()), before) << "nothing of the failed upgrade stays";
    {
        // A plain handle reads the version without starting the upgrade again, and dropping the
        // trigger clears the way for the next attempt.
        auto inspecting = plain(path());
        EXPECT_EQ(userVersion(*inspecting), 6);
        script(*inspecting, "DROP TRIGGER trap");
    }
    auto again = offline(path());
    EXPECT_EQ(userVersion(*again), 19);
    EXPECT_EQ(integer(*again, "SELECT count(*) FROM file_schema WHERE is_history = 0"), 1);
    // From version 6 the downloads of datasets 2, 7 and 101 remain out of six, the same result as
    // an upgrade that never failed.
    EXPECT_EQ(integer(*again, "SELECT count(*) FROM sync_control_schema"), 3);
}

TEST_F(SchemaUpgradeTest, AStoredVersionWithoutAStepFailsAndChangesNothing) {
    {
        auto preparing = plain(path());
        // No step starts from -4, so the lookup must fail before anything is created or altered.
        script(*preparing, "CREATE TABLE kept (value TEXT); PRAGMA user_version = -4;");
    }
    {
        auto failing = offline(path());
        try {
            userVersion(*failing);
            FAIL() << "the upgrade must fail";
        } catch (const Exception& error) {
            EXPECT_EQ(error.message(), "Unknown migration from -4");
        }
    }
    auto inspecting = plain(path());
    EXPECT_EQ(userVersion(*inspecting), -4);
    // The single table shows that no part of the newest schema was created on the way to the
    // error.
    EXPECT_EQ(tableNames(*inspecting), QStringList{"kept"});
}

}  // namespace tarnwell::testing
