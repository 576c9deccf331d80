/*
 * Checks the generated table definitions, row classes and companions for accounts, jobs, forms and
 * files against a real SQLite database. The constant lists hold the expected SQL, required fields
 * and defaults; the tests walk them, look up each TableDefinition by name, insert sample values
 * and compare what is stored or refused. Tests empty a table before they count its rows or read
 * its first one, so they do not depend on what ran before. Tables with a staging twin are also
 * checked for copying by column name. The last test swaps the database in the service locator and
 * clears the locator when it is done.
 */
#include <functional>

#include "core/data/datasource/db/offline/invalid_data_exception.h"
#include "core/data/datasource/db/tables/db.h"
#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/utils/service_locator.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell::testing {

namespace {

// Drives the loops that treat all tables alike. A new table needs an entry here and in the lists
// below, and a line of its own in the round trip test, which cannot loop over names.
const QStringList kTables = {
    "tenant_schema",
    "erp_instance_schema",
    "user_schema",
    "registration_schema",
    "dataset_schema",
    "sync_control_schema",
    "map_layer_schema",
    "user_layer_selection_schema",
    "health_and_safety_schema",
    "health_and_safety_staging_schema",
    "job_schema",
    "job_staging_schema",
    "job_form_part_schema",
    "file_schema",
    "file_staging_schema",
    "job_file_schema",
    "job_file_staging_schema",
    "form_schema",
    "staging_form_schema",
    "form_history_schema",
    "adhoc_form_schema",
    "staging_adhoc_form_schema",
};

// The table name serves both as the key into the map of generated statements and as the name
// looked up in sqlite_master, so it has to match the name inside the statement.
struct Golden {
    QString table;
    QString createStatement;
};

// Compared character for character, so column order, spacing and the closing semicolon all count.
// Twins do not share a column order: job_schema begins with erp_instance_id and id, while
// job_staging_schema ends with them. Nor do they share all constraints: user_id refers to
// user_schema in job_schema but is a plain integer in job_staging_schema.
const Golden
    kCreateStatements[] =
        {
            {"tenant_schema",
             R"(CREATE TABLE IF NOT EXISTS "tenant_schema" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "code" TEXT NOT NULL UNIQUE, "name" TEXT NOT NULL);)"},
            {"erp_instance_schema",
             R"(CREATE TABLE IF NOT EXISTS "erp_instance_schema" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "tenant_id" INTEGER NOT NULL REFERENCES tenant_schema (id), "code" TEXT NOT NULL UNIQUE, "name" TEXT NOT NULL);)"},
            {"user_schema",
             R"(CREATE TABLE IF NOT EXISTS "user_schema" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "oid" TEXT NOT NULL UNIQUE, "name" TEXT NOT NULL);)"},
            {"registration_schema",
             R"(CREATE TABLE IF NOT EXISTS "registration_schema" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "user_id" INTEGER NOT NULL REFERENCES user_schema (id), "erp_instance_id" INTEGER NOT NULL REFERENCES erp_instance_schema (id), "is_latest_sign_in" INTEGER NOT NULL DEFAULT 1 CHECK ("is_latest_sign_in" IN (0, 1)), "code" TEXT NOT NULL UNIQUE, "support_code" TEXT NULL UNIQUE, "default_boundary" TEXT NULL, "default_center" TEXT NULL, "default_zoom_level" REAL NULL, UNIQUE ("user_id", "erp_instance_id"));)"},
            {"dataset_schema",
             R"(CREATE TABLE IF NOT EXISTS "dataset_schema" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "display_name" TEXT NOT NULL);)"},
            {"sync_control_schema",
             R"(CREATE TABLE IF NOT EXISTS "sync_control_schema" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "dataset_id" INTEGER NOT NULL REFERENCES dataset_schema (id), "erp_instance_id" INTEGER NOT NULL REFERENCES erp_instance_schema (id), "last_sync_date" INTEGER NOT NULL, "user_id" INTEGER NOT NULL);)"},
            {"map_layer_schema",
             R"(CREATE TABLE IF NOT EXISTS "map_layer_schema" ("erp_instance_id" INTEGER NOT NULL, "id" INTEGER NOT NULL, "name" TEXT NOT NULL, "location_type_source_id" INTEGER NULL, "is_editable" INTEGER NOT NULL CHECK ("is_editable" IN (0, 1)), "visible_zoom_level" REAL NOT NULL, PRIMARY KEY ("erp_instance_id", "id"));)"},
            {"user_layer_selection_schema",
             R"(CREATE TABLE IF NOT EXISTS "user_layer_selection_schema" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "erp_instance_id" INTEGER NOT NULL, "user_id" INTEGER NOT NULL, "layer_id" INTEGER NOT NULL, "is_selected" INTEGER NOT NULL CHECK ("is_selected" IN (0, 1)));)"},
            {"health_and_safety_schema", R"(CREATE TABLE IF NOT EXISTS "health_and_safety_schema" ("record_classification_id" INTEGER NOT NULL, "location_id" INTEGER NULL, "property_contact_id" INTEGER NULL, "is_active" INTEGER NOT NULL DEFAULT 1 CHECK ("is_active" IN (0, 1)), "erp_instance_id" INTEGER NOT NULL, "id" INTEGER NOT NULL, PRIMARY KEY ("erp_instance_id", "id"));)"},
            {"health_and_safety_staging_schema",
             R"(CREATE TABLE IF NOT EXISTS "health_and_safety_staging_schema" ("erp_instance_id" INTEGER NOT NULL, "id" INTEGER NOT NULL, "record_classification_id" INTEGER NOT NULL, "location_id" INTEGER NULL, "property_contact_id" INTEGER NULL, "is_active" INTEGER NOT NULL DEFAULT 1 CHECK ("is_active" IN (0, 1)), PRIMARY KEY ("erp_instance_id", "id"));)"},
            {"job_schema",
             R"(CREATE TABLE IF NOT EXISTS "job_schema" ("erp_instance_id" INTEGER NOT NULL, "id" INTEGER NOT NULL, "code" TEXT NOT NULL, "user_id" INTEGER NOT NULL REFERENCES user_schema (id), "form_id" INTEGER NOT NULL, "title" TEXT NOT NULL, "details" TEXT NOT NULL, "address" TEXT NULL, "addhoc_associations" TEXT NULL, "job_sync_status" TEXT NOT NULL, "job_lifecycle_status" TEXT NOT NULL, "job_card_template" TEXT NULL, "job_details_template" TEXT NULL, "assigned_date" INTEGER NOT NULL, "started_on" INTEGER NULL, "completed_on" INTEGER NULL, "scheduled_date" TEXT NULL, "scheduled_time" TEXT NULL, "long" REAL NOT NULL, "lat" REAL NOT NULL, "current_locations" TEXT NULL, "historic_locations" TEXT NULL, "is_deleted" INTEGER NOT NULL DEFAULT 0 CHECK ("is_deleted" IN (0, 1)), "edit_location_shared_definition_key" TEXT NULL, "download_time" INTEGER NULL, PRIMARY KEY ("erp_instance_id", "id", "user_id"));)"},
            {"job_staging_schema",
             R"(CREATE TABLE IF NOT EXISTS "job_staging_schema" ("code" TEXT NOT NULL, "user_id" INTEGER NOT NULL, "form_id" INTEGER NOT NULL, "title" TEXT NOT NULL, "details" TEXT NOT NULL, "address" TEXT NULL, "addhoc_associations" TEXT NULL, "job_sync_status" TEXT NOT NULL, "job_lifecycle_status" TEXT NOT NULL, "job_card_template" TEXT NULL, "job_details_template" TEXT NULL, "assigned_date" INTEGER NOT NULL, "started_on" INTEGER NULL, "completed_on" INTEGER NULL, "scheduled_date" TEXT NULL, "scheduled_time" TEXT NULL, "long" REAL NOT NULL, "lat" REAL NOT NULL, "current_locations" TEXT NULL, "historic_locations" TEXT NULL, "is_deleted" INTEGER NOT NULL DEFAULT 0 CHECK ("is_deleted" IN (0, 1)), "edit_location_shared_definition_key" TEXT NULL, "download_time" INTEGER NULL, "erp_instance_id" INTEGER NOT NULL, "id" INTEGER NOT NULL, PRIMARY KEY ("erp_instance_id", "id", "user_id"));)"},
            {"job_form_part_schema",
             R"(CREATE TABLE IF NOT EXISTS "job_form_part_schema" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "job_id" INTEGER NOT NULL, "form_id" INTEGER NOT NULL, "is_form_part" INTEGER NOT NULL DEFAULT 0 CHECK ("is_form_part" IN (0, 1)), "is_completed" INTEGER NOT NULL DEFAULT 0 CHECK ("is_completed" IN (0, 1)), "adhoc_form_key" TEXT NULL, "created_time" INTEGER NOT NULL, "initial_data" TEXT NULL, "request_for_change_entity_id" INTEGER NULL);)"},
            {"file_schema",
             R"(CREATE TABLE IF NOT EXISTS "file_schema" ("name" TEXT NOT NULL, "file_size" INTEGER NOT NULL, "content_type" TEXT NOT NULL, "file_timestamp" INTEGER NOT NULL, "is_history" INTEGER NOT NULL DEFAULT 0 CHECK ("is_history" IN (0, 1)), "erp_instance_id" INTEGER NOT NULL, "id" INTEGER NOT NULL, "download_status" INTEGER NOT NULL DEFAULT 1, "presigned_download_url" TEXT NULL, "local_path" TEXT NULL, "error_message" TEXT NULL, "downloaded_on" INTEGER NULL, "is_deleted" INTEGER NOT NULL DEFAULT 0 CHECK ("is_deleted" IN (0, 1)), PRIMARY KEY ("erp_instance_id", "id"));)"},
            {"file_staging_schema",
             R"(CREATE TABLE IF NOT EXISTS "file_staging_schema" ("erp_instance_id" INTEGER NOT NULL, "id" INTEGER NOT NULL, "name" TEXT NOT NULL, "file_size" INTEGER NOT NULL, "content_type" TEXT NOT NULL, "file_timestamp" INTEGER NOT NULL, "is_history" INTEGER NOT NULL DEFAULT 0 CHECK ("is_history" IN (0, 1)), PRIMARY KEY ("erp_instance_id", "id"));)"},
            {"job_file_schema",
             R"(CREATE TABLE IF NOT EXISTS "job_file_schema" ("erp_instance_id" INTEGER NOT NULL, "job_id" INTEGER NOT NULL, "user_id" INTEGER NOT NULL REFERENCES user_schema (id), "file_id" INTEGER NOT NULL, "is_active" INTEGER NOT NULL DEFAULT 1 CHECK ("is_active" IN (0, 1)), PRIMARY KEY ("erp_instance_id", "job_id", "user_id", "file_id"));)"},
            {"job_file_staging_schema",
             R"(CREATE TABLE IF NOT EXISTS "job_file_staging_schema" ("erp_instance_id" INTEGER NOT NULL, "job_id" INTEGER NOT NULL, "user_id" INTEGER NOT NULL, "file_id" INTEGER NOT NULL, "is_active" INTEGER NOT NULL DEFAULT 1 CHECK ("is_active" IN (0, 1)), PRIMARY KEY ("erp_instance_id", "job_id", "user_id", "file_id"));)"},
            {"form_schema",
             R"(CREATE TABLE IF NOT EXISTS "form_schema" ("id" INTEGER NOT NULL, "name" TEXT NOT NULL, "definition" TEXT NOT NULL, "initial_data" TEXT NULL, "is_form_part" INTEGER NOT NULL DEFAULT 0 CHECK ("is_form_part" IN (0, 1)), "is_request_for_change" INTEGER NOT NULL DEFAULT 0 CHECK ("is_request_for_change" IN (0, 1)), "request_for_change_job_id" INTEGER NULL, PRIMARY KEY ("id"));)"},
            {"staging_form_schema",
             R"(CREATE TABLE IF NOT EXISTS "staging_form_schema" ("id" INTEGER NOT NULL, "name" TEXT NOT NULL, "definition" TEXT NOT NULL, "initial_data" TEXT NULL, "is_form_part" INTEGER NOT NULL DEFAULT 0 CHECK ("is_form_part" IN (0, 1)), "is_request_for_change" INTEGER NOT NULL DEFAULT 0 CHECK ("is_request_for_change" IN (0, 1)), "request_for_change_job_id" INTEGER NULL, PRIMARY KEY ("id"));)"},
            {"form_history_schema",
             R"(CREATE TABLE IF NOT EXISTS "form_history_schema" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "job_id" INTEGER NOT NULL, "form_id" INTEGER NOT NULL, "form_part_id" INTEGER NULL, "data" TEXT NOT NULL, "is_lasted" INTEGER NOT NULL CHECK ("is_lasted" IN (0, 1)), "is_completed" INTEGER NOT NULL DEFAULT 0 CHECK ("is_completed" IN (0, 1)), "created_time" INTEGER NOT NULL);)"},
            {"adhoc_form_schema",
             R"(CREATE TABLE IF NOT EXISTS "adhoc_form_schema" ("erp_instance_id" INTEGER NOT NULL, "id" INTEGER NOT NULL, "name" TEXT NOT NULL, "adhoc_form_key" TEXT NOT NULL, "definition" TEXT NOT NULL, "is_adhoc_job_form" INTEGER NOT NULL DEFAULT 1 CHECK ("is_adhoc_job_form" IN (0, 1)), "version" INTEGER NOT NULL, PRIMARY KEY ("erp_instance_id", "id"));)"},
            {"staging_adhoc_form_schema",
             R"(CREATE TABLE IF NOT EXISTS "staging_adhoc_form_schema" ("name" TEXT NOT NULL, "adhoc_form_key" TEXT NOT NULL, "definition" TEXT NOT NULL, "is_adhoc_job_form" INTEGER NOT NULL DEFAULT 1 CHECK ("is_adhoc_job_form" IN (0, 1)), "version" INTEGER NOT NULL, "erp_instance_id" INTEGER NOT NULL, "id" INTEGER NOT NULL, PRIMARY KEY ("erp_instance_id", "id"));)"},
};

// Lists the fields an insert cannot do without. They are spelled as in the row classes, not as in
// SQL: erpInstanceId stands for the column erp_instance_id.
struct Required {
    QString table;
    QStringList fields;  // in column order
};

// A NOT NULL column is missing here when something else supplies its value. An SQL default does so
// for is_deleted, and SQLite numbers the id of form_schema, a single INTEGER primary key. The
// created_time columns of job_form_part_schema and form_history_schema have no SQL default, so
// their value has to be added before the statement runs. Where the key is a pair such as
// erp_instance_id and id, SQLite assigns neither and both are required.
const Required kRequired[] = {
    {"tenant_schema", {"code", "name"}},
    {"erp_instance_schema", {"tenantId", "code", "name"}},
    {"user_schema", {"oid", "name"}},
    {"registration_schema", {"userId", "erpInstanceId", "code"}},
    {"dataset_schema", {"displayName"}},
    {"sync_control_schema", {"datasetId", "erpInstanceId", "lastSyncDate", "userId"}},
    {"map_layer_schema", {"erpInstanceId", "id", "name", "isEditable", "visibleZoomLevel"}},
    {"user_layer_selection_schema", {"erpInstanceId", "userId", "layerId", "isSelected"}},
    {"health_and_safety_schema", {"recordClassificationId", "erpInstanceId", "id"}},
    {"health_and_safety_staging_schema", {"erpInstanceId", "id", "recordClassificationId"}},
    {"job_schema",
     {"erpInstanceId", "id", "code", "userId", "formId", "title", "details", "jobSyncStatus",
      "jobLifecycleStatus", "assignedDate", "long", "lat"}},
    {"job_staging_schema",
     {"code", "userId", "formId", "title", "details", "jobSyncStatus", "jobLifecycleStatus",
      "assignedDate", "long", "lat", "erpInstanceId", "id"}},
    {"job_form_part_schema", {"jobId", "formId"}},
    {"file_schema", {"name", "fileSize", "contentType", "fileTimestamp", "erpInstanceId", "id"}},
    {"file_staging_schema",
     {"erpInstanceId", "id", "name", "fileSize", "contentType", "fileTimestamp"}},
    {"job_file_schema", {"erpInstanceId", "jobId", "userId", "fileId"}},
    {"job_file_staging_schema", {"erpInstanceId", "jobId", "userId", "fileId"}},
    {"form_schema", {"name", "definition"}},
    {"staging_form_schema", {"name", "definition"}},
    {"form_history_schema", {"jobId", "formId", "data", "isLasted"}},
    {"adhoc_form_schema", {"erpInstanceId", "id", "name", "adhocFormKey", "definition", "version"}},
    {"staging_adhoc_form_schema",
     {"name", "adhocFormKey", "definition", "version", "erpInstanceId", "id"}},
};

// What a row inserted with its required values alone stores in the defaulted columns.
struct Default {
    QString table;
    QString column;
    // The raw integer in the column, so a boolean default appears as 0 or 1.
    std::int64_t stored;
};

// One entry per DEFAULT clause in the golden statements, so a table can appear several times:
// file_schema has three. The created_time columns are filled in as well when left out, but without
// such a clause; for them the test checks only that the value is not null.
const Default kDefaults[] = {
    {"registration_schema", "is_latest_sign_in", 1},
    {"health_and_safety_schema", "is_active", 1},
    {"health_and_safety_staging_schema", "is_active", 1},
    {"job_schema", "is_deleted", 0},
    {"job_staging_schema", "is_deleted", 0},
    {"job_form_part_schema", "is_form_part", 0},
    {"job_form_part_schema", "is_completed", 0},
    {"file_schema", "download_status", 1},
    {"file_schema", "is_history", 0},
    {"file_schema", "is_deleted", 0},
    {"file_staging_schema", "is_history", 0},
    {"job_file_schema", "is_active", 1},
    {"job_file_staging_schema", "is_active", 1},
    {"form_schema", "is_form_part", 0},
    {"form_schema", "is_request_for_change", 0},
    {"staging_form_schema", "is_form_part", 0},
    {"staging_form_schema", "is_request_for_change", 0},
    {"form_history_schema", "is_completed", 0},
    {"adhoc_form_schema", "is_adhoc_job_form", 1},
    {"staging_adhoc_form_schema", "is_adhoc_job_form", 1},
};

// Gives SQL column names in the form sampleValues takes as its set of columns to leave out, so
// passing the result on yields a row with the required values alone. For tenant_schema the set
// contains id, which leaves code and name.
QSet<QString> optionalColumns(const TableDefinition& table) {
    QSet<QString> names;
    for (const ColumnDefinition& column : table.columns) {
        if (column.optionalOnInsert) {
            names << column.name;
        }
    }
    return names;
}

// Builds the line that one absent field adds to the integrity message: a bullet, the field name, a
// colon, the text and a line break. TableDefinition::kRequired is that text and has nothing to do
// with the kRequired array above, which is why the qualification matters.
QString requiredMessage(const QString& field) {
    return QStringLiteral("• ") + field + QStringLiteral(": ") + TableDefinition::kRequired
           + QLatin1Char('\n');
}

}  // namespace

// Adds nothing to TableTest; it gives these tests a suite name of their own while they share its
// database and helpers.
class AccountJobFormFileTablesTest : public TableTest {};

TEST_F(AccountJobFormFileTablesTest, EachTableIsCreatedByItsGoldenStatement) {
    // Keyed by name, so the comparison does not depend on the order in which the database lists
    // its entities, and entities outside the golden list are ignored. A golden table the database
    // does not know yields an empty string through operator[] and fails the comparison instead of
    // being skipped.
    std::map<QString, QString> statements;
    for (const SchemaEntity* entity : db().allSchemaEntities()) {
        statements[entity->entityName()] = entity->createStatement();
    }
    for (const Golden& golden : kCreateStatements) {
        EXPECT_EQ(statements[golden.table], golden.createStatement) << golden.table.toStdString();
    }
    // Catches a table that was added to only one of the two lists, since the loops over kTables
    // and over the golden statements would otherwise cover different sets.
    EXPECT_EQ(std::size(kCreateStatements), static_cast<size_t>(kTables.size()));
    // The file holds each of them as its own definition.
    for (const Golden& golden : kCreateStatements) {
        // SQLite keeps the text of each CREATE TABLE but drops IF NOT EXISTS and the final
        // semicolon. The expected text is therefore rebuilt from the golden one, and the semicolon
        // is added back to the stored one.
        const SqlRows stored =
            select(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {golden.table});
        // An assertion rather than an expectation, because stored[0] below must not be read from
        // an empty result.
        ASSERT_EQ(stored.size(), 1u) << golden.table.toStdString();
        // Everything from the first parenthesis to the end, semicolon included. For dataset_schema
        // this begins with ("id" INTEGER, and the prefix CREATE TABLE "dataset_schema" is put in
        // front of it again.
        const QString body = golden.createStatement.mid(golden.createStatement.indexOf('('));
        EXPECT_EQ(stored[0].text("sql").value_or(QString()) + QLatin1Char(';'),
                  QStringLiteral("CREATE TABLE \"") + golden.table + QStringLiteral("\" ") + body);
    }
}

TEST_F(AccountJobFormFileTablesTest, AnInsertWithoutARequiredValueFailsWithTheIntegrityMessage) {
    for (const Required& expected : kRequired) {
        SCOPED_TRACE(expected.table.toStdString());
        // The list is a temporary, but its elements are pointers. The reference binds to the
        // definition behind the pointer and so outlives the list.
        const TableDefinition& table = *definitionsOf({expected.table}).front();
        // Compares order as well as content, so a required field that moves within its table has
        // to move in kRequired too.
        EXPECT_EQ(requiredFields(table), expected.fields);
        empty(table.name);
        // Leaves out one required column at a time and supplies the rest, so each failure can be
        // put down to a single field.
        for (const ColumnDefinition& column : table.columns) {
            if (column.optionalOnInsert) {
                continue;
            }
            try {
                insert(table, sampleValues(table, {column.name}));
                // ADD_FAILURE records the problem and lets the loop go on, whereas FAIL would end
                // the test at the first column.
                ADD_FAILURE() << "inserted without " << column.name.toStdString();
            } catch (const InvalidDataException& error) {
                // Only the end of the message is compared, which leaves its opening free. Because
                // the heading and the field's line are matched together, a message that listed
                // another field in between would fail.
                EXPECT_TRUE(error.message().endsWith(QStringLiteral("because: \n")
                                                     + requiredMessage(column.field)))
                    << error.message().toStdString();
            }
        }
        // Together with the exception type this shows that the values are checked before any SQL
        // runs: an error from the engine would have been a SqliteException, which the catch above
        // does not take.
        EXPECT_EQ(count(table.name), 0) << "nothing reached the file";

        // Everything else may be left out: the required values alone make a row.
        insert(table, sampleValues(table, optionalColumns(table)));
        EXPECT_EQ(count(table.name), 1);
        // The second argument tells verify that the values are not for an insert. With false an
        // absent column means "leave as it is", so even an empty set of values gives no
        // complaints.
        EXPECT_TRUE(table.verify({}, false).empty()) << "an update needs no value";
    }
}

TEST_F(AccountJobFormFileTablesTest, ColumnsLeftOutTakeTheirDefaultsOrStayNull) {
    for (const QString& name : kTables) {
        SCOPED_TRACE(name.toStdString());
        const TableDefinition& table = *definitionsOf({name}).front();
        empty(name);
        // The returned id is used as a rowid below. That also works for tables with a composite
        // key, because none of the golden statements says WITHOUT ROWID and each such row still
        // has a hidden rowid.
        const std::int64_t id = insert(table, sampleValues(table, optionalColumns(table)));
        const SqlRow row =
            select(QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = ?").arg(name), {id}).front();
        // No nullable column in these tables has a default, so one that was left out has to be
        // null. Any other column must hold something, whether it came from the sample values, from
        // a default or from the key SQLite assigned.
        for (const ColumnDefinition& column : table.columns) {
            const SqlValue& value = row[column.name];
            if (column.nullable) {
                EXPECT_TRUE(isNull(value)) << column.name.toStdString();
            } else {
                EXPECT_FALSE(isNull(value)) << column.name.toStdString();
            }
        }
        // Read as integers from the raw row, before any conversion to bool, so the check sees what
        // the file really holds.
        for (const Default& expected : kDefaults) {
            if (expected.table == name) {
                EXPECT_EQ(row.integer(expected.column), expected.stored)
                    << expected.column.toStdString();
            }
        }
    }
    // Typed, as the features read them.
    const DB_File file = finish(db().fileSchema().select()).front();
    EXPECT_EQ(file.downloadStatus, 1);
    EXPECT_FALSE(file.isHistory);
    EXPECT_EQ(file.localPath, std::nullopt);
    EXPECT_TRUE(finish(db().adhocFormSchema().select()).front().isAdhocJobForm);
    EXPECT_TRUE(finish(db().jobFileSchema().select()).front().isActive);
    EXPECT_TRUE(finish(db().healthAndSafetySchema().select()).front().isActive);
}

// Each accessor returns its own table type, so the calls are written out instead of looped over.
// The typed tables bring the row classes into play, which the tests working on TableDefinition do
// not touch.
TEST_F(AccountJobFormFileTablesTest, EveryTableRoundTripsARowThroughTheEncryptedFile) {
    roundTrip(db().tenantSchema());
    roundTrip(db().erpInstanceSchema());
    roundTrip(db().userSchema());
    roundTrip(db().registrationSchema());
    roundTrip(db().datasetSchema());
    roundTrip(db().syncControlSchema());
    roundTrip(db().mapLayerSchema());
    roundTrip(db().userLayerSelectionSchema());
    roundTrip(db().healthAndSafetySchema());
    roundTrip(db().healthAndSafetyStagingSchema());
    roundTrip(db().jobSchema());
    roundTrip(db().jobStagingSchema());
    roundTrip(db().jobFormPartSchema());
    roundTrip(db().fileSchema());
    roundTrip(db().fileStagingSchema());
    roundTrip(db().jobFileSchema());
    roundTrip(db().jobFileStagingSchema());
    roundTrip(db().formSchema());
    roundTrip(db().stagingFormSchema());
    roundTrip(db().formHistorySchema());
    roundTrip(db().adhocFormSchema());
    roundTrip(db().stagingAdhocFormSchema());
}

TEST_F(AccountJobFormFileTablesTest, AutomaticKeysNeverGiveOutAnIdAgain) {
    // These are the tables whose golden statement says AUTOINCREMENT. The others use a composite
    // key or, like the form tables, a plain row id.
    const QStringList numbered = {"tenant_schema",
                                  "erp_instance_schema",
                                  "user_schema",
                                  "registration_schema",
                                  "dataset_schema",
                                  "sync_control_schema",
                                  "user_layer_selection_schema",
                                  "job_form_part_schema",
                                  "form_history_schema"};
    for (const TableDefinition* table : definitionsOf(numbered)) {
        SCOPED_TRACE(table->name.toStdString());
        empty(table->name);
        // The optional columns include id here, so leaving them out makes SQLite choose the key.
        // The last argument of sampleValues varies the values, which the UNIQUE columns need while
        // the first two rows are in the table together.
        const QSet<QString> withoutKey = optionalColumns(*table);
        insert(*table, sampleValues(*table, withoutKey, 1));
        const std::int64_t last = insert(*table, sampleValues(*table, withoutKey, 2));
        // Emptying the table is the point of the test. With AUTOINCREMENT SQLite remembers the
        // highest id it has given out even when the rows are gone, so the third row still lands
        // above the second. A plain row id would start again from the bottom, and a stale
        // reference could then meet a new record.
        empty(table->name);
        EXPECT_GT(insert(*table, sampleValues(*table, withoutKey, 3)), last);
    }
    // The form tables' key is the plain row id: left out, it is the next one after the highest.
    empty("form_schema");
    const TableDefinition& forms = *db().formSchema().tableDefinition();
    // The first id is kept rather than assumed, and the second insert has to be exactly one
    // higher. Nothing is deleted in between, because a plain row id promises no more than the
    // highest present id plus one.
    const std::int64_t first = insert(forms, sampleValues(forms, optionalColumns(forms), 1));
    EXPECT_EQ(insert(forms, sampleValues(forms, optionalColumns(forms), 2)), first + 1);
}

TEST_F(AccountJobFormFileTablesTest, BooleanColumnsRefuseAnythingButZeroAndOne) {
    for (const TableDefinition* table : definitionsOf(kTables)) {
        // Loops by index because a ColumnValue names its column by position in the definition, not
        // by name.
        for (size_t i = 0; i < table->columns.size(); ++i) {
            if (table->columns[i].type != ColumnType::boolean) {
                continue;
            }
            // Emptied for each boolean column, so that a leftover row with the same sample key
            // cannot be the reason the engine refuses the insert.
            empty(table->name);
            InsertValues values = sampleValues(*table);
            for (ColumnValue& value : values) {
                if (value.column == static_cast<int>(i)) {
                    // Two fits an INTEGER column, so only the rule for booleans can turn it away.
                    value.value = std::int64_t{2};
                }
            }
            const std::string column =
                table->name.toStdString() + "." + table->columns[i].name.toStdString();
            // The ordinary insert checks the values first and reports them as
            // InvalidDataException, without asking the engine.
            EXPECT_THROW(insert(*table, values), InvalidDataException) << column;
            // SQL of one's own meets the table's check.
            auto [sql, arguments] = table->insertStatement(values, InsertMode::insert);
            EXPECT_THROW(finish(db().insert(std::move(sql), std::move(arguments))), SqliteException)
                << column;
        }
    }
}

TEST_F(AccountJobFormFileTablesTest, AReplacingRegistrationTakesANewIdAndDropsWhatItMeets) {
    const auto& registrations = db().registrationSchema();
    empty(registrations.actualTableName());
    // An empty optional is a value that is present and null, whereas the {} before it leaves
    // is_latest_sign_in out of the statement altogether. Null support codes do not collide with
    // each other under UNIQUE.
    const std::optional<QString> noSupportCode;
    const std::int64_t first = finish(registrations.insert(
        RegistrationSchemaCompanion::insert(1, 7, QStringLiteral("R-1"), {}, noSupportCode)));
    finish(registrations.insert(
        RegistrationSchemaCompanion::insert(2, 7, QStringLiteral("R-2"), {}, noSupportCode)));
    EXPECT_EQ(count(registrations.actualTableName()), 2) << "null support codes never collide";

    EXPECT_THROW(finish(registrations.insert(
                     RegistrationSchemaCompanion::insert(1, 7, QStringLiteral("R-3")))),
                 SqliteException)
        << "one registration per user and ERP instance";
    // User 3 has no row yet, so only the code R-1 can collide. The insert before it worked the
    // other way round, with the new code R-3 and the taken pair of user 1 and instance 7. Each
    // refusal thus tests one constraint by itself.
    EXPECT_THROW(finish(registrations.insert(
                     RegistrationSchemaCompanion::insert(3, 7, QStringLiteral("R-1")))),
                 SqliteException)
        << "codes are unique";

    // Meets user 1's row on the pair and user 2's on the code: both go.
    const std::int64_t replaced = finish(registrations.insert(
        RegistrationSchemaCompanion::insert(1, 7, QStringLiteral("R-2"), {},
                                            std::optional<QString>(QStringLiteral("S-9")), {}, {},
                                            std::optional<double>(15)),
        InsertMode::replace));
    // A replacing insert deletes the rows it collides with and then adds a new one; it does not
    // update in place. The row therefore gets a fresh id, and anything that held the old id no
    // longer finds it. Two rows were in conflict and one was added, which leaves one.
    EXPECT_GT(replaced, first);
    const std::vector<DB_Registration> rows = finish(registrations.select());
    // Stops here if the count is wrong, since the checks below read rows[0].
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, replaced);
    EXPECT_EQ(rows[0].userId, 1);
    EXPECT_TRUE(rows[0].isLatestSignIn) << "the column's default, not the client's";
    EXPECT_EQ(rows[0].defaultZoomLevel, 15.0);
    // Comparing the whole text fixes the order of the keys, the explicit nulls for columns that
    // were left out and the number format: 15 is written as 15.0 because the zoom level is a
    // double.
    EXPECT_EQ(rows[0].toJson().dump(),
              R"({"id":)" + std::to_string(replaced)
                  + R"(,"userId":1,"erpInstanceId":7,"isLatestSignIn":true,"code":"R-2",)"
                    R"("supportCode":"S-9","defaultBoundary":null,"defaultCenter":null,)"
                    R"("defaultZoomLevel":15.0})");
    // User 4, instance 8 and code R-4 are all new, so S-9 is the only value that can cause the
    // refusal.
    EXPECT_THROW(
        finish(registrations.insert(RegistrationSchemaCompanion::insert(
            4, 8, QStringLiteral("R-4"), {}, std::optional<QString>(QStringLiteral("S-9"))))),
        SqliteException)
        << "a support code that is set is unique";
}

TEST_F(AccountJobFormFileTablesTest, InsertFactoriesGiveTheRequiredValuesAndLeaveTheKeyAbsent) {
    const TenantSchemaCompanion tenant = TenantSchemaCompanion::insert("T01", "Example");
    // The text form tells three states apart: Value.absent() for a column left out of the
    // statement, Value(x) for one that is set and Value(null) for one set to null on purpose.
    EXPECT_EQ(tenant.toString(),
              "TenantSchemaCompanion(id: Value.absent(), code: Value(T01), name: Value(Example))");
    const ErpInstanceSchemaCompanion erp = ErpInstanceSchemaCompanion::insert(4, "E01", "Prod");
    EXPECT_EQ(erp.toString(),
              "ErpInstanceSchemaCompanion(id: Value.absent(), tenantId: Value(4), "
              "code: Value(E01), name: Value(Prod))");
    const UserSchemaCompanion user = UserSchemaCompanion::insert("oid-1", "Ana");
    // Only values that are present are counted, here oid and name. The absent id is not passed on,
    // so SQLite can assign it.
    EXPECT_EQ(user.toInsertValues().size(), 2u);
    const RegistrationSchemaCompanion registration =
        RegistrationSchemaCompanion::insert(1, 2, "R", {}, std::optional<QString>());
    // Shows the difference between the two empty arguments: {} for isLatestSignIn gives
    // Value.absent(), so the column default applies, while the empty optional for supportCode
    // gives Value(null), which writes a null.
    EXPECT_EQ(registration.toString(),
              "RegistrationSchemaCompanion(id: Value.absent(), userId: Value(1), "
              "erpInstanceId: Value(2), isLatestSignIn: Value.absent(), code: Value(R), "
              "supportCode: Value(null), defaultBoundary: Value.absent(), "
              "defaultCenter: Value.absent(), defaultZoomLevel: Value.absent())");

    empty("tenant_schema");
    const std::int64_t id = finish(db().tenantSchema().insert(tenant));
    // Compares the whole row, so the id returned by the insert has to be the one stored.
    EXPECT_EQ(finish(db().tenantSchema().select()).front(),
              (DB_Tenant{.id = id, .code = "T01", .name = "Example"}));
    // The companion carries no id, so the second insert would get a new key. It is the UNIQUE code
    // T01 that makes it fail.
    EXPECT_THROW(finish(db().tenantSchema().insert(tenant)), SqliteException);
}

TEST_F(AccountJobFormFileTablesTest, DateTimesAreStoredAsWholeSecondsAndWrittenAsMilliseconds) {
    empty("sync_control_schema");
    // Built empty and filled field by field, the alternative to the insert factory. Here nothing
    // forces the caller to set the required fields, so they must all be assigned before the
    // insert.
    SyncControlSchemaCompanion sync;
    sync.datasetId = std::int64_t{1};
    sync.erpInstanceId = std::int64_t{2};
    sync.userId = std::int64_t{3};
    // 999 milliseconds past the second, chosen to tell cutting off from rounding: cutting off
    // stores 1, rounding would store 2.
    sync.lastSyncDate = DateTime::utc(1970, 1, 1, 0, 0, 1, 999);
    finish(db().syncControlSchema().insert(sync));
    EXPECT_EQ(select("SELECT last_sync_date AS s FROM sync_control_schema")
                  .front()
                  .integer(QStringLiteral("s")),
              1);
    const sync_control row = finish(db().syncControlSchema().select()).front();
    // The stored second 1 comes back as 1000 milliseconds. The 999 milliseconds were lost on the
    // way in, so a value that went through the database can differ from the one that was written.
    EXPECT_EQ(row.toJson()["lastSyncDate"], 1000);
    EXPECT_FALSE(row.lastSyncDate.isUtc()) << "read back in local time";
    // Converted to local time before comparing, because the row is read back in local time and the
    // expected instant is given in UTC.
    EXPECT_EQ(row.lastSyncDate, DateTime::utc(1970, 1, 1, 0, 0, 1).toLocal());
    EXPECT_TRUE(row.toString().startsWith("sync_control(id: "));

    // Before the epoch the second is still the millisecond count divided by 1000.
    const DB_FormHistory early{.id = 1,
                               .jobId = 1,
                               .formId = 1,
                               .data = "{}",
                               .isLasted = true,
                               .createdTime = DateTime::utc(1969, 12, 31, 23, 59, 58)};
    // Two seconds before the epoch, so -2 seconds gives -2000. This row and the next never reach
    // the database; only the conversion to JSON and to text is checked.
    EXPECT_EQ(early.toJson()["createdTime"], -2000);
    const DB_FormHistory second{.id = 1,
                                .jobId = 1,
                                .formId = 1,
                                .data = "{}",
                                .isLasted = true,
                                .createdTime = DateTime::utc(1970, 1, 1, 0, 0, 1)};
    EXPECT_EQ(second.toJson()["createdTime"], 1000);
    // formPartId and isCompleted were not set above and show what the row class gives them: null
    // and false. The trailing Z marks a time in UTC.
    EXPECT_EQ(second.toString(),
              "DB_FormHistory(id: 1, jobId: 1, formId: 1, formPartId: null, data: {}, "
              "isLasted: true, isCompleted: false, createdTime: 1970-01-01 00:00:01.000Z)");
}

TEST_F(AccountJobFormFileTablesTest, StagingRowsReachTheirLiveTablesByColumnName) {
    empty("job_schema");
    // Reads the staging row from sample values in memory, so the staging table itself takes no
    // part in this step.
    const DB_Job_Staging staged =
        DB_Job_Staging::read(sampleRow(*db().jobStagingSchema().tableDefinition(), 3));
    // fromStaging has to match fields by name. The two tables order their columns differently, so
    // a copy by position would put code into erp_instance_id.
    finish(db().jobSchema().insert(JobSchemaCompanion::fromStaging(staged)));
    const DB_Job live = finish(db().jobSchema().select()).front();
    Json stagedJson = staged.toJson();
    const Json liveJson = live.toJson();
    // Walks the live row's keys and looks each one up in the staging row, because the two objects
    // list the same fields in different orders.
    for (const auto& [key, value] : liveJson.items()) {
        EXPECT_EQ(value, stagedJson[key]) << key;
    }
    EXPECT_TRUE(staged.toString().startsWith("DB_Job_Staging(code: "));
    EXPECT_TRUE(staged.toString().endsWith(", erpInstanceId: 3023, id: 3024)"));

    // The download columns are not the staging table's: an upsert from staging keeps them.
    empty("file_schema");
    const DB_File_Staging file =
        DB_File_Staging::read(sampleRow(*db().fileStagingSchema().tableDefinition(), 1));
    // fromStaging leaves the download columns absent because the staging table does not have them.
    // They are set by hand here, to values that differ from the defaults, so that a later loss
    // would show.
    FileSchemaCompanion first = FileSchemaCompanion::fromStaging(file);
    first.localPath = std::optional<QString>(QStringLiteral("/files/1"));
    first.downloadStatus = std::int64_t{7};
    finish(db().fileSchema().insert(first));
    DB_File_Staging renamed = file;
    renamed.name = QStringLiteral("renamed.pdf");
    // The key is already present, so this becomes an update of the columns the companion holds.
    // local_path and download_status are absent from it and keep "/files/1" and 7. If fromStaging
    // filled them with null or a default, each new staging load would wipe out the download state.
    finish(
        db().fileSchema().insertOnConflictUpdate(db(), FileSchemaCompanion::fromStaging(renamed)));
    const DB_File stored = finish(db().fileSchema().select()).front();
    EXPECT_EQ(stored.name, "renamed.pdf");
    EXPECT_EQ(stored.localPath, "/files/1");
    EXPECT_EQ(stored.downloadStatus, 7);
    // Confirms that the conflict was found on the key and the existing row was renamed, with
    // instance and id unchanged.
    EXPECT_EQ(stored.erpInstanceId, file.erpInstanceId);
    EXPECT_EQ(stored.id, file.id);

    // locationId and propertyContactId are not set here, and the companion below turns them into
    // Value(null) rather than Value.absent(). A column the staging table does have is copied even
    // when it is null, so an upsert clears an outdated live value.
    const DB_StagingHealthAndSafety record{
        .erpInstanceId = 2, .id = 9, .recordClassificationId = 4, .isActive = false};
    const HealthAndSafetySchemaCompanion values =
        HealthAndSafetySchemaCompanion::fromStaging(record);
    // The rowid at the end is an extra companion field for tables without an integer key of their
    // own. fromStaging leaves it absent, so SQLite chooses it.
    EXPECT_EQ(values.toString(),
              "HealthAndSafetySchemaCompanion(recordClassificationId: Value(4), "
              "locationId: Value(null), propertyContactId: Value(null), isActive: Value(false), "
              "erpInstanceId: Value(2), id: Value(9), rowid: Value.absent())");
    // The initialisers follow the field order of the staging class, as C++ requires, with the key
    // last. The companion made from it prints the live table's order, with the key first.
    const DB_Staging_Adhoc_Form adhoc{.name = "Survey",
                                      .adhocFormKey = "survey",
                                      .definition = "{}",
                                      .isAdhocJobForm = true,
                                      .version = 3,
                                      .erpInstanceId = 1,
                                      .id = 12};
    EXPECT_EQ(AdhocFormSchemaCompanion::fromStaging(adhoc).toString(),
              "AdhocFormSchemaCompanion(erpInstanceId: Value(1), id: Value(12), "
              "name: Value(Survey), adhocFormKey: Value(survey), definition: Value({}), "
              "isAdhocJobForm: Value(true), version: Value(3), rowid: Value.absent())");
    // The JSON keeps the order of the class it came from, so the keys here follow the staging
    // table and not the live one.
    EXPECT_EQ(jsonKeys(adhoc.toJson()),
              QStringList({"name", "adhocFormKey", "definition", "isAdhocJobForm", "version",
                           "erpInstanceId", "id"}));

    // Every twin of these tables, through the file.
    copiesByName(db().jobSchema(), db().jobStagingSchema());
    copiesByName(db().healthAndSafetySchema(), db().healthAndSafetyStagingSchema());
    copiesByName(db().fileSchema(), db().fileStagingSchema());
    copiesByName(db().jobFileSchema(), db().jobFileStagingSchema());
    copiesByName(db().formSchema(), db().stagingFormSchema());
    copiesByName(db().adhocFormSchema(), db().stagingAdhocFormSchema());
}

TEST_F(AccountJobFormFileTablesTest, KeysAllowTheSameRecordPerInstanceAndPerUser) {
    // Each case starts from one sample row and adds one further row per differing key, which makes
    // the expected count one plus the length of the list.
    struct Case {
        QString table;
        QStringList differingKeys;  // each one changed alone gives a second row
    };
    // Most cases leave the record's own id alone and vary what surrounds it, such as the ERP
    // instance or the user. form_schema has nothing but id as its key, so its list is empty and it
    // checks only that a duplicate is refused or replaced.
    const Case cases[] = {
        {"job_schema", {"erp_instance_id", "user_id"}},
        {"job_staging_schema", {"erp_instance_id", "user_id"}},
        {"job_file_schema", {"erp_instance_id", "job_id", "user_id", "file_id"}},
        {"map_layer_schema", {"erp_instance_id"}},
        {"health_and_safety_schema", {"erp_instance_id"}},
        {"file_schema", {"erp_instance_id"}},
        {"adhoc_form_schema", {"erp_instance_id"}},
        {"form_schema", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.table.toStdString());
        const TableDefinition& table = *definitionsOf({test.table}).front();
        empty(table.name);
        insert(table, sampleValues(table));
        // The same sample values give the same key, so a plain insert has to fail and leave the
        // first row in place.
        EXPECT_THROW(insert(table, sampleValues(table)), SqliteException);
        for (const QString& key : test.differingKeys) {
            // A fresh copy for each key, so that only one key column differs from the first row at
            // a time. Changing the same copy again would leave earlier changes in place and no
            // longer test each column alone.
            InsertValues values = sampleValues(table);
            // Indexes the values by column position. This works because sampleValues without
            // exclusions gives one value per column in definition order; with columns left out the
            // positions would shift.
            values[static_cast<size_t>(table.indexOf(key))].value = std::int64_t{99'999};
            insert(table, values);
        }
        // For job_file_schema all four key columns are varied, which makes five rows; for
        // job_schema two are varied, which makes three.
        EXPECT_EQ(count(table.name), 1 + test.differingKeys.size());
        // A replacing insert of the same key keeps one row.
        insert(table, sampleValues(table), InsertMode::insertOrReplace);
        // The replacing insert removes only the row with the full sample key. The rows that differ
        // in one key column have to survive, so the count stays where it was.
        EXPECT_EQ(count(table.name), 1 + test.differingKeys.size());
    }
}

TEST_F(AccountJobFormFileTablesTest, TextAndJsonFormsListEveryFieldInColumnOrder) {
    // Fields that are not set show up below as null or, for isDeleted, as false. The member is
    // called long_ because long is a C++ keyword, but text and JSON still use "long". The last
    // argument of downloadTime is 250 microseconds, which separates the two output forms: the text
    // shows them as .000250Z, while the JSON counts whole milliseconds and gives 1709629620000.
    // assignedDate is local time and is therefore printed without the Z.
    const DB_Job job{.erpInstanceId = 3,
                     .id = 1207,
                     .code = "J-1207",
                     .userId = 1,
                     .formId = 88,
                     .title = "Inspect culvert",
                     .details = "North side",
                     .addhocAssociations = "[]",
                     .jobSyncStatus = "Pending sync",
                     .jobLifecycleStatus = "assigned",
                     .assignedDate = DateTime::local(2024, 3, 5, 9, 7),
                     .scheduledDate = "next week",
                     .long_ = 174,
                     .lat = -41.25,
                     .downloadTime = DateTime::utc(2024, 3, 5, 9, 7, 0, 0, 250)};
    const DB_HealthAndSafety record{
        .recordClassificationId = 4, .isActive = true, .erpInstanceId = 2, .id = 9};
    // Only two fields are assigned, so the others, the key columns among them, print as
    // Value.absent(). A companion does not have to be complete until it is inserted.
    JobFileStagingSchemaCompanion link;
    link.fileId = std::int64_t{5};
    link.isActive = true;
    // Pairs the text produced with the text expected, so that strings, key lists and single JSON
    // values can share one comparison.
    struct Case {
        QString form;
        QString expected;
    };
    const Case cases[] = {
        {job.toString(),
         "DB_Job(erpInstanceId: 3, id: 1207, code: J-1207, userId: 1, formId: 88, "
         "title: Inspect culvert, details: North side, address: null, addhocAssociations: [], "
         "jobSyncStatus: Pending sync, jobLifecycleStatus: assigned, jobCardTemplate: null, "
         "jobDetailsTemplate: null, assignedDate: 2024-03-05 09:07:00.000, startedOn: null, "
         "completedOn: null, scheduledDate: next week, scheduledTime: null, long: 174.0, "
         "lat: -41.25, currentLocations: null, historicLocations: null, isDeleted: false, "
         "editLocationSharedDefinitionKey: null, downloadTime: 2024-03-05 09:07:00.000250Z)"},
        {jsonKeys(job.toJson()).join(','),
         "erpInstanceId,id,code,userId,formId,title,details,address,addhocAssociations,"
         "jobSyncStatus,jobLifecycleStatus,jobCardTemplate,jobDetailsTemplate,assignedDate,"
         "startedOn,completedOn,scheduledDate,scheduledTime,long,lat,currentLocations,"
         "historicLocations,isDeleted,editLocationSharedDefinitionKey,downloadTime"},
        {QString::fromStdString(job.toJson()["long"].dump()), "174.0"},
        {QString::fromStdString(job.toJson()["downloadTime"].dump()), "1709629620000"},
        {record.toString(),
         "DB_HealthAndSafety(recordClassificationId: 4, locationId: null, "
         "propertyContactId: null, isActive: true, erpInstanceId: 2, id: 9)"},
        {link.toString(),
         "JobFileStagingSchemaCompanion(erpInstanceId: Value.absent(), jobId: Value.absent(), "
         "userId: Value.absent(), fileId: Value(5), isActive: Value(true), "
         "rowid: Value.absent())"},
        {DB_Dataset{.id = 5, .displayName = "Location"}.toString(),
         "DB_Dataset(id: 5, displayName: Location)"},
    };
    // Uses an expectation, so one wrong form does not hide the others, and the failure prints both
    // texts.
    for (const Case& test : cases) {
        EXPECT_EQ(test.form, test.expected);
    }
}

TEST_F(AccountJobFormFileTablesTest, ServerRecordTablesAnswerTheirKeyThroughTheirBase) {
    // Holds the tables by their common base, so the key columns are reached exactly as code would
    // reach them that handles any server record table without knowing its type.
    const std::vector<const CompositeKeyTable*> keyed = {&db().mapLayerSchema(),
                                                         &db().healthAndSafetySchema(),
                                                         &db().healthAndSafetyStagingSchema(),
                                                         &db().jobSchema(),
                                                         &db().jobStagingSchema(),
                                                         &db().fileSchema(),
                                                         &db().fileStagingSchema(),
                                                         &db().adhocFormSchema(),
                                                         &db().stagingAdhocFormSchema()};
    // The base answers only for the two columns these tables share. job_schema also has user_id in
    // its key, which only its full primary key below reveals.
    for (const CompositeKeyTable* table : keyed) {
        EXPECT_EQ(table->erpInstanceId().name(), "erp_instance_id");
        EXPECT_EQ(table->id().name(), "id");
    }
    // The qualified name carries the table, which keeps erp_instance_id unambiguous in a statement
    // that joins several of these tables.
    EXPECT_EQ(db().fileSchema().erpInstanceId().qualifiedName(),
              R"("file_schema"."erp_instance_id")");
    // The link tables have no id of their own, the account and form tables no ERP instance.
    static_assert(!std::is_base_of_v<CompositeKeyTable, $JobFileSchemaTable>);
    // Checked when compiling, so giving one of these tables the base by mistake stops the build
    // and not just the test.
    static_assert(!std::is_base_of_v<CompositeKeyTable, $RegistrationSchemaTable>);
    static_assert(!std::is_base_of_v<CompositeKeyTable, $FormSchemaTable>);
    // The order follows the PRIMARY KEY clause of the table, not the column order, in which code
    // stands between id and user_id.
    EXPECT_EQ(db().jobSchema().primaryKey(),
              (std::vector<QString>{"erp_instance_id", "id", "user_id"}));
    // Only the constraint that spans several columns is listed. code and support_code are unique
    // too, but they say so in their own column definitions.
    EXPECT_EQ(db().registrationSchema().uniqueKeys(),
              (std::vector<std::vector<QString>>{{"user_id", "erp_instance_id"}}));
}

TEST_F(AccountJobFormFileTablesTest, AccessorsOfEachKindGiveTheDatabasesTables) {
    // Reduces each table to its address as const void*, so accessors of different types fit in one
    // array. Equal addresses mean the accessor returned that database's own table object and not a
    // copy.
    struct Accessor {
        const char* name;
        std::function<const void*()> read;
        std::function<const void*(const OfflineDatabase&)> member;
        // True when the accessor keeps the table it found on its first read; false when it asks
        // the service locator each time.
        bool keptFromFirstRead;
    };
    // An entry's flag has to match how its accessor is declared in DB: the second pass below
    // expects the first database's table when it is true and the second's when it is false.
    const Accessor accessors[] = {
        {"tenant", [] { return &DB::tenant(); }, [](auto& d) { return &d.tenantSchema(); }, false},
        {"erp_instance", [] { return &DB::erp_instance(); },
         [](auto& d) { return &d.erpInstanceSchema(); }, false},
        {"user", [] { return &DB::user(); }, [](auto& d) { return &d.userSchema(); }, false},
        {"registration", [] { return &DB::registration(); },
         [](auto& d) { return &d.registrationSchema(); }, false},
        {"sync_control", [] { return &DB::sync_control(); },
         [](auto& d) { return &d.syncControlSchema(); }, false},
        {"layer", [] { return &DB::layer(); }, [](auto& d) { return &d.mapLayerSchema(); }, false},
        {"user_layer_selection", [] { return &DB::user_layer_selection(); },
         [](auto& d) { return &d.userLayerSelectionSchema(); }, false},
        {"health_and_safety", [] { return &DB::health_and_safety(); },
         [](auto& d) { return &d.healthAndSafetySchema(); }, false},
        {"staging_health_and_safety", [] { return &DB::staging_health_and_safety(); },
         [](auto& d) { return &d.healthAndSafetyStagingSchema(); }, false},
        {"adhoc_form", [] { return &DB::adhoc_form(); },
         [](auto& d) { return &d.adhocFormSchema(); }, false},
        {"staging_adhoc_form", [] { return &DB::staging_adhoc_form(); },
         [](auto& d) { return &d.stagingAdhocFormSchema(); }, false},
        {"job", [] { return &DB::job(); }, [](auto& d) { return &d.jobSchema(); }, true},
        {"form", [] { return &DB::form(); }, [](auto& d) { return &d.formSchema(); }, true},
        {"form_history", [] { return &DB::form_history(); },
         [](auto& d) { return &d.formHistorySchema(); }, true},
        {"dataset", [] { return &DB::dataset(); }, [](auto& d) { return &d.datasetSchema(); },
         true},
    };
    // The first database stays for the process: the fields keep what they read.
    static const std::shared_ptr<OfflineDatabase> first = sharedDb();
    // The locator is cleared before registering, so that no earlier registration answers for
    // OfflineDatabase.
    sl().reset();
    sl().registerLazySingleton<OfflineDatabase>([] { return first; });
    // This pass does more than compare: it is the read that fixes the kept fields to the first
    // database, so it has to run before the second database is registered. It also relies on
    // nothing earlier in the process having read those fields while another database object was
    // registered.
    for (const Accessor& accessor : accessors) {
        EXPECT_EQ(accessor.read(), accessor.member(*first)) << accessor.name;
    }
    // This table is not in the list of accessors and is reached through the database object that
    // DB::db() returns.
    EXPECT_EQ(&DB::db()->jobFormPartSchema(), &first->jobFormPartSchema());

    // Another database object, never opened: the getters follow the locator.
    auto second = std::make_shared<OfflineDatabase>(
        std::make_unique<TestOpener>(std::make_shared<TestOpener::Shared>()));
    sl().reset();
    // The lambda holds a shared pointer of its own, so the second database lives as long as its
    // registration. Never opening it does no harm, as only the addresses of its tables are
    // compared and no query runs.
    sl().registerLazySingleton<OfflineDatabase>([second] { return second; });
    for (const Accessor& accessor : accessors) {
        // The kept fields still point into the first database even though the locator now returns
        // the second. That is why the first one is static: destroying it at the end of the test
        // would leave those fields pointing at freed memory.
        EXPECT_EQ(accessor.read(),
                  accessor.keptFromFirstRead ? accessor.member(*first) : accessor.member(*second))
            << accessor.name;
    }
    // Leaves the locator empty, so that later tests do not pick up the second database, which was
    // never opened.
    sl().reset();
}

}  // namespace tarnwell::testing
