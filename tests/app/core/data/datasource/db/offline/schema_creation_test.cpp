/*
 * Checks the schema that an OfflineDatabase creates in a new file against the table definitions it
 * is created from, and what happens when the file is half made, newer or already current. The
 * definitions are turned into the structure SQLite should report, and that is compared with what
 * the engine gives. Staging tables are compared with their live tables by definition alone. The
 * tests on existing files prepare or inspect them through plain(), which leaves the schema as it
 * is, and use offline() for the opening under test. Each of those databases is closed by its scope
 * before the next one opens the file.
 */
#include <QRegularExpression>
#include <set>

#include "core/data/datasource/db/offline/dataset_seed.h"
#include "core/data/datasource/db/offline/unsupported_operation_exception.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"
#include "core/data/datasource/db/offline/schema_fixture.h"

namespace tarnwell::testing {

namespace {

// The conflict target stands for the primary key here: for job_schema it is erp_instance_id, id
// and user_id.
std::vector<QString> keyOf(const TableDefinition& table) {
    return table.conflictTarget();
}

// Whether the key is the engine's row id, which needs no index of its own.
bool keyIsRowid(const TableDefinition& table) {
    const std::vector<QString> key = keyOf(table);
    // The size is tested first, so key[0] is read only when there is one key column. In SQLite a
    // lone INTEGER primary key is the row id itself; a text key or a key of several columns gets
    // an automatic index.
    return key.size() == 1
           && table.columns[static_cast<size_t>(table.indexOf(key[0]))].type == ColumnType::integer;
}

// What the engine must report for a table made from its definition, with the indexes that the
// database puts on it.
TableStructure expectedStructure(const TableDefinition& table, const QStringList& indexColumns) {
    TableStructure structure;
    const std::vector<QString> key = keyOf(table);
    // Matches the way the definitions write a reference, with unquoted names and one column:
    // "REFERENCES user_schema (id)" on user_id becomes "user_id -> user_schema (id)".
    static const QRegularExpression reference(QStringLiteral("REFERENCES (\\w+) \\((\\w+)\\)"));
    for (const ColumnDefinition& column : table.columns) {
        const auto position = std::find(key.begin(), key.end(), column.name);
        // The last value is the column's place in the key counted from 1, or 0 outside it, as
        // SQLite's table_info gives it. In job_schema erp_instance_id has 1, id has 2, user_id has
        // 3 and code has 0.
        structure.columns.push_back(
            {column.name, sqlType(column.type), !column.nullable, column.sqlDefault,
             position == key.end() ? 0 : static_cast<int>(position - key.begin()) + 1});
        const QRegularExpressionMatch match = reference.match(column.constraint);
        if (match.hasMatch()) {
            structure.references.push_back(column.name + QStringLiteral(" -> ") + match.captured(1)
                                           + QStringLiteral(" (") + match.captured(2)
                                           + QLatin1Char(')'));
        }
        // A UNIQUE written on the column makes SQLite build an index by itself. The letters in
        // front, u, pk and c, are the origins that index_list reports: a UNIQUE constraint, the
        // primary key and a CREATE INDEX.
        if (column.constraint.contains(QStringLiteral("UNIQUE"))) {
            structure.indexes.push_back(QStringLiteral("u unique ") + column.name);
        }
    }
    // The order of the columns counts, as they are joined into one text: registration_schema gives
    // "u unique user_id,erp_instance_id".
    for (const std::vector<QString>& unique : table.uniqueKeys) {
        QStringList columns(unique.begin(), unique.end());
        structure.indexes.push_back(QStringLiteral("u unique ") + columns.join(QLatin1Char(',')));
    }
    if (!keyIsRowid(table)) {
        QStringList columns(key.begin(), key.end());
        structure.indexes.push_back(QStringLiteral("pk unique ") + columns.join(QLatin1Char(',')));
    }
    // These come from CREATE INDEX statements and are not unique, so the word is left out.
    for (const QString& column : indexColumns) {
        structure.indexes.push_back(QStringLiteral("c ") + column);
    }
    // References and indexes are collected here in another order than the engine lists them, so
    // they are sorted before they are compared. Columns stay unsorted, because their order is part
    // of what is checked.
    std::sort(structure.references.begin(), structure.references.end());
    std::sort(structure.indexes.begin(), structure.indexes.end());
    return structure;
}

// The column each index of the database covers, by table.
std::map<QString, QStringList> indexedColumns(const OfflineDatabase& database) {
    // Reads an index over a single column with unquoted names; an index written in another way
    // needs a wider pattern before the structures can be compared.
    static const QRegularExpression on(QStringLiteral(" ON (\\w+) \\((\\w+)\\)"));
    std::map<QString, QStringList> columns;
    for (const SchemaEntity* entity : database.allSchemaEntities()) {
        // An entity without a table definition is an index. One table can have several, so the
        // columns are gathered in a list: location_schema gets min_lat, min_long, max_lat and
        // max_long.
        if (entity->tableDefinition() == nullptr) {
            const QRegularExpressionMatch match = on.match(entity->createStatement());
            columns[match.captured(1)] << match.captured(2);
        }
    }
    return columns;
}

QStringList columnNames(const TableDefinition& table) {
    QStringList names;
    for (const ColumnDefinition& column : table.columns) {
        names << column.name;
    }
    return names;
}

// The live table a staging twin mirrors.
QString liveTableOf(const QString& twin) {
    // The twins are named in two ways. The prefix of 8 characters is cut off, so
    // staging_form_schema gives form_schema; otherwise the middle part goes, so job_staging_schema
    // gives job_schema.
    if (twin.startsWith(QStringLiteral("staging_"))) {
        return twin.mid(8);
    }
    QString live = twin;
    return live.replace(QStringLiteral("_staging_schema"), QStringLiteral("_schema"));
}

}  // namespace

class SchemaCreationTest : public SchemaTest {};

TEST_F(SchemaCreationTest, NewFileHoldsEveryTableAndIndexAtTheCurrentVersionWithTheDatasets) {
    auto database = offline(path());
    std::vector<QString> entityOrder;
    for (const SchemaEntity* entity : database->allSchemaEntities()) {
        entityOrder.push_back(entity->entityName());
    }
    // These are 114 tables followed by 6 indexes. The check must stop the test when it fails,
    // since the slice of the first 114 names below needs that many entries.
    ASSERT_EQ(entityOrder.size(), 120u);

    const QStringList tables = tableNames(*database);
    EXPECT_EQ(tables.size(), 114);
    EXPECT_EQ(std::vector<QString>(tables.begin(), tables.end()),
              std::vector<QString>(entityOrder.begin(), entityOrder.begin() + 114))
        << "created in the entity order";
    EXPECT_EQ(userVersion(*database), 19);

    // The indexes SQLite makes for UNIQUE and PRIMARY KEY have no SQL text, so the condition on
    // sql leaves only those created by a statement. Ordering by rowid gives them in the order of
    // their creation.
    const SqlRows indexes = select(
        *database,
        QStringLiteral(
            "SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
            "ORDER BY rowid"));
    QStringList indexNames;
    for (const SqlRow& row : indexes) {
        indexNames << *row.text("name") + QStringLiteral(" on ") + *row.text("tbl_name");
    }
    EXPECT_EQ(indexNames,
              QStringList({"health_and_safety_location on health_and_safety_staging_schema",
                           "property_location on property_schema", "min_lat on location_schema",
                           "min_long on location_schema", "max_lat on location_schema",
                           "max_long on location_schema"}));

    const SqlRows datasets = select(
        *database, QStringLiteral("SELECT id, display_name FROM dataset_schema ORDER BY id"));
    std::vector<std::int64_t> ids;
    std::map<std::int64_t, QString> names;
    for (const SqlRow& row : datasets) {
        ids.push_back(*row.integer("id"));
        names[*row.integer("id")] = *row.text("display_name");
    }
    // Ids 1 to 27, 150 to 171 and 200 make 27 + 22 + 1 = 50 rows, the count the later tests rely
    // on.
    std::vector<std::int64_t> expectedIds;
    for (std::int64_t id = 1; id <= 27; ++id) {
        expectedIds.push_back(id);
    }
    for (std::int64_t id = 150; id <= 171; ++id) {
        expectedIds.push_back(id);
    }
    expectedIds.push_back(200);
    EXPECT_EQ(ids, expectedIds);
    // The names the synchronisation and the upgrade fixes look rows up by.
    const std::map<std::int64_t, QString> looked_up{{2, "Property"},
                                                    {4, "Contact"},
                                                    {5, "Contact_Property"},
                                                    {7, "Location Type"},
                                                    {8, "Location"},
                                                    {13, "Register"},
                                                    {162, "Species IUCN Category"},
                                                    {169, "Species Regional Context"},
                                                    {200, "Adhoc Form"}};
    for (const auto& [id, name] : looked_up) {
        EXPECT_EQ(names[id], name) << id;
    }
    // Dataset 5 is spelt with an underscore, and a row with a space in its name must not stand
    // beside it.
    EXPECT_TRUE(select(*database, QStringLiteral("SELECT id FROM dataset_schema WHERE "
                                                 "display_name = 'Contact Property'"))
                    .empty());
}

TEST_F(SchemaCreationTest, EveryTableHasTheStructureOfItsDescription) {
    auto database = offline(path());
    const std::map<QString, TableStructure> actual = structuresOf(*database);
    const std::map<QString, QStringList> indexes = indexedColumns(*database);
    int tables = 0;
    for (const SchemaEntity* entity : database->allSchemaEntities()) {
        const TableDefinition* table = entity->tableDefinition();
        if (table == nullptr) {
            continue;
        }
        ++tables;
        SCOPED_TRACE(table->name.toStdString());
        // Stops here when the table is missing, because at() below would throw.
        ASSERT_TRUE(actual.contains(table->name));
        const auto indexed = indexes.find(table->name);
        EXPECT_EQ(
            actual.at(table->name),
            expectedStructure(*table, indexed == indexes.end() ? QStringList() : indexed->second));
    }
    // Guards the loop itself: if entities lost their definitions they would be skipped, and the
    // comparisons would pass without having run.
    EXPECT_EQ(tables, 114);
    EXPECT_TRUE(actual.at("health_and_safety_schema").indexes.size() == 1)
        << "the health-and-safety index stands on the staging table only";
}

TEST_F(SchemaCreationTest, StagingTwinsMirrorTheirLiveTablesInTheirOwnOrder) {
    // Used at either end of a twin's columns: put in front for keysFirst and appended for
    // keysLast.
    const QStringList keysFirst{"erp_instance_id", "id"};
    enum class Order { keysLast, keysFirst, same, given };
    // Twins not listed here follow keysLast. The list of names is filled in only for Order::given,
    // where the order follows neither the live table nor the keys.
    const std::map<QString, std::pair<Order, QStringList>> departures{
        {"health_and_safety_staging_schema", {Order::keysFirst, {}}},
        {"file_staging_schema", {Order::keysFirst, {}}},
        {"staging_form_schema", {Order::same, {}}},
        {"job_file_staging_schema", {Order::same, {}}},
        {"staging_species_name_schema",
         {Order::given, {"species_id", "name_type", "name", "is_active", "erp_instance_id", "id"}}},
    };
    // Columns the twin declares otherwise than its live table.
    const std::set<QString> ownReferences{"job_staging_schema.user_id",
                                          "job_file_staging_schema.user_id"};
    auto database = offline(path());
    // The pointers lead into definitions reached through the database's entities, so the database
    // is kept to the end of the test.
    std::map<QString, const TableDefinition*> byName;
    for (const SchemaEntity* entity : database->allSchemaEntities()) {
        if (const TableDefinition* table = entity->tableDefinition()) {
            byName[table->name] = table;
        }
    }
    int twins = 0;
    for (const auto& [name, twin] : byName) {
        if (!name.startsWith(QStringLiteral("staging_"))
            && !name.contains(QStringLiteral("_staging_"))) {
            continue;
        }
        ++twins;
        SCOPED_TRACE(name.toStdString());
        // A twin whose live table does not exist makes at() throw, which fails the test.
        const TableDefinition& live = *byName.at(liveTableOf(name));
        for (const ColumnDefinition& column : twin->columns) {
            const int index = live.indexOf(column.name);
            // An unknown column has a negative index, which the cast below would turn into a huge
            // position, so the test must stop first.
            ASSERT_GE(index, 0) << column.name.toStdString();
            const ColumnDefinition& mirrored = live.columns[static_cast<size_t>(index)];
            // Only the constraint is excused for these columns; type, nullability, default and
            // field are still compared below. The live column must really have its reference, so
            // an exception that is no longer needed fails here.
            if (ownReferences.contains(name + "." + column.name)) {
                EXPECT_TRUE(column.constraint.isEmpty());
                EXPECT_TRUE(mirrored.constraint.startsWith(QStringLiteral("REFERENCES ")));
            } else {
                EXPECT_EQ(column.constraint, mirrored.constraint) << column.name.toStdString();
            }
            EXPECT_EQ(
                std::tie(column.type, column.nullable, column.sqlDefault, column.field),
                std::tie(mirrored.type, mirrored.nullable, mirrored.sqlDefault, mirrored.field));
        }
        const QStringList order = columnNames(*twin);
        QStringList liveOrder = columnNames(live);
        // This twin has fewer columns than its live table, so the live order is replaced by the
        // list it should hold. With keysFirst the expected order is then erp_instance_id, id,
        // name, file_size and so on.
        if (name == QStringLiteral("file_staging_schema")) {
            // Only the file's identity and description, not its download state.
            liveOrder = QStringList{"name",
                                    "file_size",
                                    "content_type",
                                    "file_timestamp",
                                    "is_history",
                                    "erp_instance_id",
                                    "id"};
        }
        // The live order without the two keys, to which the rule adds them again. For job_schema
        // it starts with code and user_id and ends with download_time, and keysLast puts
        // erp_instance_id and id after that.
        QStringList ownColumns = liveOrder;
        ownColumns.removeAll("erp_instance_id");
        ownColumns.removeAll("id");
        const auto departure = departures.find(name);
        const Order rule =
            departure == departures.end() ? Order::keysLast : departure->second.first;
        switch (rule) {
            case Order::keysLast:
                EXPECT_EQ(order, ownColumns + keysFirst);
                break;
            case Order::keysFirst:
                EXPECT_EQ(order, keysFirst + ownColumns);
                break;
            case Order::same:
                EXPECT_EQ(order, liveOrder);
                break;
            case Order::given:
                EXPECT_EQ(order, departure->second.second);
                break;
        }
        // The key must be the same even where its columns stand elsewhere: both job tables have
        // erp_instance_id, id and user_id, in that order.
        EXPECT_EQ(twin->conflictTarget(), live.conflictTarget());
    }
    EXPECT_EQ(twins, 52);
}

TEST_F(SchemaCreationTest, CreateStatementsReadAsTheConventionsWriteThem) {
    // Between them the cases show a key of one column written on the column, a key of three
    // columns as a clause at the end, a flag as an INTEGER checked to be 0 or 1, and UNIQUE on one
    // column and over two.
    const struct {
        const TableDefinition& table;
        const char* statement;
    } cases[] = {
        {$TenantSchemaTable::declaration(),
         R"(CREATE TABLE IF NOT EXISTS "tenant_schema" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "code" TEXT NOT NULL UNIQUE, "name" TEXT NOT NULL);)"},
        {$RegistrationSchemaTable::declaration(),
         R"(CREATE TABLE IF NOT EXISTS "registration_schema" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "user_id" INTEGER NOT NULL REFERENCES user_schema (id), "erp_instance_id" INTEGER NOT NULL REFERENCES erp_instance_schema (id), "is_latest_sign_in" INTEGER NOT NULL DEFAULT 1 CHECK ("is_latest_sign_in" IN (0, 1)), "code" TEXT NOT NULL UNIQUE, "support_code" TEXT NULL UNIQUE, "default_boundary" TEXT NULL, "default_center" TEXT NULL, "default_zoom_level" REAL NULL, UNIQUE ("user_id", "erp_instance_id"));)"},
        {$JobSchemaTable::declaration(),
         R"(CREATE TABLE IF NOT EXISTS "job_schema" ("erp_instance_id" INTEGER NOT NULL, "id" INTEGER NOT NULL, "code" TEXT NOT NULL, "user_id" INTEGER NOT NULL REFERENCES user_schema (id), "form_id" INTEGER NOT NULL, "title" TEXT NOT NULL, "details" TEXT NOT NULL, "address" TEXT NULL, "addhoc_associations" TEXT NULL, "job_sync_status" TEXT NOT NULL, "job_lifecycle_status" TEXT NOT NULL, "job_card_template" TEXT NULL, "job_details_template" TEXT NULL, "assigned_date" INTEGER NOT NULL, "started_on" INTEGER NULL, "completed_on" INTEGER NULL, "scheduled_date" TEXT NULL, "scheduled_time" TEXT NULL, "long" REAL NOT NULL, "lat" REAL NOT NULL, "current_locations" TEXT NULL, "historic_locations" TEXT NULL, "is_deleted" INTEGER NOT NULL DEFAULT 0 CHECK ("is_deleted" IN (0, 1)), "edit_location_shared_definition_key" TEXT NULL, "download_time" INTEGER NULL, PRIMARY KEY ("erp_instance_id", "id", "user_id"));)"},
        {$JobStagingSchemaTable::declaration(),
         R"(CREATE TABLE IF NOT EXISTS "job_staging_schema" ("code" TEXT NOT NULL, "user_id" INTEGER NOT NULL, "form_id" INTEGER NOT NULL, "title" TEXT NOT NULL, "details" TEXT NOT NULL, "address" TEXT NULL, "addhoc_associations" TEXT NULL, "job_sync_status" TEXT NOT NULL, "job_lifecycle_status" TEXT NOT NULL, "job_card_template" TEXT NULL, "job_details_template" TEXT NULL, "assigned_date" INTEGER NOT NULL, "started_on" INTEGER NULL, "completed_on" INTEGER NULL, "scheduled_date" TEXT NULL, "scheduled_time" TEXT NULL, "long" REAL NOT NULL, "lat" REAL NOT NULL, "current_locations" TEXT NULL, "historic_locations" TEXT NULL, "is_deleted" INTEGER NOT NULL DEFAULT 0 CHECK ("is_deleted" IN (0, 1)), "edit_location_shared_definition_key" TEXT NULL, "download_time" INTEGER NULL, "erp_instance_id" INTEGER NOT NULL, "id" INTEGER NOT NULL, PRIMARY KEY ("erp_instance_id", "id", "user_id"));)"},
    };
    for (const auto& testCase : cases) {
        // The whole text is compared, so spaces, quotes and the final semicolon count. The
        // unquoted names after REFERENCES are also what expectedStructure's pattern expects.
        EXPECT_EQ(testCase.table.createStatement(), QString::fromUtf8(testCase.statement));
    }
}

TEST_F(SchemaCreationTest, FailedCreationLeavesANewFileThatTheNextStartCreates) {
    {
        // A trap on the last seeded row: everything before it must roll back with it.
        auto preparing = plain(path());
        // The trigger needs its table, so that is created beforehand. The file's version stays 0,
        // so the opening still treats it as new, and CREATE TABLE IF NOT EXISTS passes over the
        // table.
        script(*preparing, $DatasetSchemaTable::declaration().createStatement());
        script(
            *preparing,
            QStringLiteral("CREATE TRIGGER trap BEFORE INSERT ON dataset_schema WHEN NEW.id = 200 "
                           "BEGIN SELECT RAISE(ABORT, 'injected fault'); END;"));
    }
    {
        auto failing = offline(path());
        try {
            // The creation runs with the first statement, so asking for the version is enough to
            // meet the trap.
            userVersion(*failing);
            FAIL() << "the creation must fail";
        } catch (const Exception& error) {
            EXPECT_TRUE(error.message().contains("injected fault"))
                << error.message().toStdString();
        }
    }
    {
        auto inspecting = plain(path());
        // ABORT undoes only the INSERT that fired the trigger. That the rows seeded before it and
        // the other tables are gone as well shows that the creation runs in one transaction, with
        // the version among what it leaves unset.
        EXPECT_EQ(userVersion(*inspecting), 0);
        EXPECT_EQ(tableNames(*inspecting), QStringList{"dataset_schema"});
        EXPECT_EQ(integer(*inspecting, QStringLiteral("SELECT count(*) FROM dataset_schema")), 0);
        // Without the trap the same file must go through the whole creation, which the opening
        // below checks.
        script(*inspecting, QStringLiteral("DROP TRIGGER trap"));
    }
    auto again = offline(path());
    EXPECT_EQ(userVersion(*again), 19);
    EXPECT_EQ(tableNames(*again).size(), 114);
    EXPECT_EQ(integer(*again, QStringLiteral("SELECT count(*) FROM dataset_schema")), 50);
}

TEST_F(SchemaCreationTest, NewerFileIsRefusedAndLeftUntouched) {
    {
        auto preparing = plain(path());
        // Version 25 lies above the 19 that a created file gets.
        script(*preparing, QStringLiteral("CREATE TABLE kept (value TEXT); "
                                          "INSERT INTO kept VALUES ('data'); "
                                          "PRAGMA user_version = 25;"));
    }
    const QByteArray before = digest(path());
    {
        auto newer = offline(path());
        // The second attempt shows that the refusal lasts: a statement given after the failed
        // opening must be refused too, not run on a connection left open.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                select(*newer, QStringLiteral("SELECT value FROM kept"));
                FAIL() << "a newer file must be refused";
            } catch (const UnsupportedOperationException& error) {
                EXPECT_TRUE(error.message().contains("25")) << error.message().toStdString();
            }
        }
    }
    EXPECT_EQ(digest(path()), before);
    auto inspecting = plain(path());
    // The plain database makes no check of the version, so it can read the file that was refused.
    EXPECT_EQ(userVersion(*inspecting), 25);
    EXPECT_EQ(tableNames(*inspecting), QStringList{"kept"});
}

TEST_F(SchemaCreationTest, CurrentFileOpensWithoutCreatingOrSeeding) {
    {
        auto created = offline(path());
        // The query matters only as the first statement, which makes the database create its file.
        userVersion(*created);
    }
    {
        auto changing = plain(path());
        // Both changes would be undone by seeding again, which would bring back row 200 and the
        // name Location, so they show whether it ran.
        script(*changing, QStringLiteral("DELETE FROM dataset_schema WHERE id = 200; "
                                         "UPDATE dataset_schema SET display_name = 'Renamed' "
                                         "WHERE id = 8;"));
    }
    auto reopened = offline(path());
    // One less than the 50 seeded rows, as row 200 stays deleted.
    EXPECT_EQ(integer(*reopened, QStringLiteral("SELECT count(*) FROM dataset_schema")), 49);
    EXPECT_EQ(
        *select(*reopened, QStringLiteral("SELECT display_name FROM dataset_schema WHERE id = 8"))
             .front()
             .text("display_name"),
        "Renamed");
    EXPECT_EQ(integer(*reopened, QStringLiteral("PRAGMA foreign_keys")), 0)
        << "enforcement is switched on only after an upgrade";
}

TEST_F(SchemaCreationTest, SeedingTwiceKeepsFiftyRowsAndRestoresTheirNames) {
    auto database = plain(path());
    script(*database, $DatasetSchemaTable::declaration().createStatement());
    script(*database,
           QStringLiteral("INSERT INTO dataset_schema VALUES (8, 'Renamed'), (300, 'Own')"));
    finish(DatasetSeed::populateAppFeatureTable(*database));
    // The second run finds its 50 ids already there, so it must neither fail on the primary key
    // nor add rows.
    finish(DatasetSeed::populateAppFeatureTable(*database));
    EXPECT_EQ(integer(*database, QStringLiteral("SELECT count(*) FROM dataset_schema")), 51)
        << "the seed never deletes";
    EXPECT_EQ(
        *select(*database, QStringLiteral("SELECT display_name FROM dataset_schema WHERE id = 8"))
             .front()
             .text("display_name"),
        "Location");
}

}  // namespace tarnwell::testing
