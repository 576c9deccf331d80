/*
 * Checks how the table classes turn companions into stored rows and stored rows back into objects,
 * against an offline database that is created new for each test. A companion distinguishes a value
 * that is absent from one that is present and null, and much of what is tested follows from that:
 * defaults, the integrity check, upserts and the text form. The last test replaces the database
 * registered in the service locator and shows which accessors follow the change, so the order of
 * its calls matters.
 */
#include "core/data/datasource/db/offline/data_mapping_exception.h"
#include "core/data/datasource/db/offline/invalid_data_exception.h"
#include "core/data/datasource/db/offline/sqlite_exception.h"
#include "core/data/datasource/db/tables/db.h"
#include "core/utils/service_locator.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"
#include "generated/offline/species_tables.h"
#include "core/data/datasource/db/offline/schema_fixture.h"

namespace tarnwell::testing {

namespace {

JobSchemaCompanion job(std::int64_t userId) {
    JobSchemaCompanion values;
    values.erpInstanceId = std::int64_t{3};
    values.id = std::int64_t{1207};
    values.code = QStringLiteral("J-1207");
    values.userId = userId;
    values.formId = std::int64_t{88};
    values.title = QStringLiteral("Inspect culvert");
    values.details = QStringLiteral("North side");
    values.jobSyncStatus = QStringLiteral("unSynced");
    values.jobLifecycleStatus = QStringLiteral("Assigned");
    // The 750 milliseconds are there to be lost: the column stores whole seconds, which the first
    // test checks.
    values.assignedDate = DateTime::utc(2024, 3, 5, 9, 7, 0, 750);
    values.long_ = 174.0;
    values.lat = -41.25;
    values.scheduledDate = QStringLiteral("next week");
    // This is a present null, which is written as NULL. Leaving the field unset would make it
    // absent instead, as with isDeleted, which then takes the column's default.
    values.downloadTime = std::optional<DateTime>();
    return values;
}

}  // namespace

class TableCodeTest : public SchemaTest {
protected:
    std::unique_ptr<OfflineDatabase> database = offline(path());
};

TEST_F(TableCodeTest, RowsComeBackWithTheValuesStoredTheWayTheTypeMappingSays) {
    const auto& jobs = database->jobSchema();
    finish(jobs.insert(job(1)));
    finish(jobs.insert(job(2)));
    // The same instance and job id were accepted for users 1 and 2; only the repeated user 1
    // collides.
    EXPECT_THROW(finish(jobs.insert(job(1))), SqliteException) << "the key includes the user";

    const std::vector<DB_Job> rows =
        finish(jobs.select(QStringLiteral("user_id = ?"), {std::int64_t{2}}));
    ASSERT_EQ(rows.size(), 1u);
    const DB_Job& row = rows[0];
    EXPECT_EQ(row.code, "J-1207");
    EXPECT_EQ(row.long_, 174.0);
    EXPECT_EQ(row.lat, -41.25);
    EXPECT_FALSE(row.isDeleted) << "the column's default";
    EXPECT_EQ(row.address, std::nullopt);
    EXPECT_EQ(row.scheduledDate, "next week");
    EXPECT_EQ(row.downloadTime, std::nullopt);
    // Whole seconds, read back as local time.
    EXPECT_EQ(row.assignedDate, DateTime::utc(2024, 3, 5, 9, 7, 0).toLocal());
    EXPECT_NE(row.assignedDate, DateTime::utc(2024, 3, 5, 9, 7, 0, 750).toLocal());
    // JSON carries milliseconds while the column holds seconds, so the stored 1709629620 appears
    // here multiplied by 1000. Both stand for 2024-03-05 09:07:00 UTC.
    EXPECT_EQ(row.toJson()["assignedDate"], 1709629620000);
    EXPECT_EQ(finish(jobs.select()).size(), 2u);
    EXPECT_EQ(integer(*database, "SELECT assigned_date FROM job_schema LIMIT 1"), 1709629620);
}

TEST_F(TableCodeTest, TextAndJsonFormsListTheFieldsInColumnOrder) {
    const DB_Tenant tenant{.id = 1, .code = "T01", .name = "Example"};
    EXPECT_EQ(tenant.toString(), "DB_Tenant(id: 1, code: T01, name: Example)");
    EXPECT_EQ(tenant.toJson().dump(), R"({"id":1,"code":"T01","name":"Example"})");

    const DB_StagingHealthAndSafety staging{
        .erpInstanceId = 2, .id = 9, .recordClassificationId = 4, .isActive = true};
    EXPECT_EQ(staging.toString(),
              "DB_StagingHealthAndSafety(erpInstanceId: 2, id: 9, recordClassificationId: 4, "
              "locationId: null, propertyContactId: null, isActive: true)");
    EXPECT_EQ(staging.toJson().dump(),
              R"({"erpInstanceId":2,"id":9,"recordClassificationId":4,"locationId":null,)"
              R"("propertyContactId":null,"isActive":true})");

    MapLayerSchemaCompanion layer;
    layer.erpInstanceId = std::int64_t{1};
    layer.locationTypeSourceId = std::optional<std::int64_t>();
    layer.visibleZoomLevel = 14.0;
    EXPECT_EQ(layer.toString(),
              "MapLayerSchemaCompanion(erpInstanceId: Value(1), id: Value.absent(), "
              "name: Value.absent(), locationTypeSourceId: Value(null), "
              "isEditable: Value.absent(), visibleZoomLevel: Value(14.0), rowid: Value.absent())");
    // The three are erpInstanceId, the null locationTypeSourceId and visibleZoomLevel.
    EXPECT_EQ(layer.toInsertValues().size(), 3u) << "a present null is a value, an absent one not";
}

TEST_F(TableCodeTest, ValuesThatFailTheIntegrityCheckNeverReachTheFile) {
    JobSchemaCompanion missing = job(1);
    // Assigning a default-constructed Value makes a field absent again, so job supplies a complete
    // companion and the test takes two required columns out of it.
    missing.code = Value<QString>();
    missing.lat = Value<double>();
    const auto& jobs = database->jobSchema();
    try {
        finish(jobs.insert(missing));
        FAIL() << "values without required columns must be refused";
    } catch (const InvalidDataException& error) {
        EXPECT_TRUE(
            error.message().startsWith("Sorry, JobSchemaCompanion(erpInstanceId: Value(3)"));
        // Both missing columns are named in one error, so the check does not stop at the first one
        // it finds.
        EXPECT_TRUE(
            error.message().endsWith("cannot be used for that because: \n"
                                     "• code: This value was required, but isn't present\n"
                                     "• lat: This value was required, but isn't present\n"))
            << error.message().toStdString();
    }
    // Without the second argument the values are checked as for an update, where an absent column
    // simply stays as it is. Passing true, as below, applies the stricter rules of an insert,
    // which a complete row object meets.
    EXPECT_TRUE(jobs.validateIntegrity(missing).empty()) << "an update needs no value at all";

    DB_Dataset dataset{.id = 5, .displayName = "x"};
    EXPECT_TRUE(database->datasetSchema().validateIntegrity(dataset, true).empty());
    EXPECT_EQ(integer(*database, "SELECT count(*) FROM job_schema"), 0);
}

TEST_F(TableCodeTest, CreationTimeIsFilledOnTheClientWhenAnInsertLeavesItOut) {
    FormHistorySchemaCompanion history;
    history.jobId = std::int64_t{1};
    history.formId = std::int64_t{2};
    history.data = QStringLiteral("{}");
    history.isLasted = true;
    // The bounds are cut to whole seconds like the stored time. With a start at 1000.9 seconds the
    // column may hold 1000, which a bound in milliseconds would wrongly reject.
    const qint64 before = DateTime::now().millisecondsSinceEpoch() / 1000;
    const std::int64_t id = finish(database->formHistorySchema().insert(history));
    const qint64 after = DateTime::now().millisecondsSinceEpoch() / 1000;
    const std::vector<DB_FormHistory> rows = finish(database->formHistorySchema().select());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, id);
    EXPECT_EQ(rows[0].formPartId, std::nullopt);
    EXPECT_FALSE(rows[0].isCompleted);
    const qint64 created = rows[0].createdTime.millisecondsSinceEpoch() / 1000;
    EXPECT_GE(created, before);
    EXPECT_LE(created, after);
}

TEST_F(TableCodeTest, RowReaderTakesPrefixedKeysAndRefusesMissingValues) {
    finish(database->tenantSchema().insert(TenantSchemaCompanion::insert("T01", "Example")));
    const SqlRows prefixed = select(*database,
                                    "SELECT id AS \"t.id\", code AS \"t.code\", "
                                    "name AS \"t.name\" FROM tenant_schema");
    ASSERT_EQ(prefixed.size(), 1u);
    // With the prefix the reader looks for "t.code". Without it the plain key "code" is not in the
    // row, and that raises the same exception as a NULL in a required column.
    EXPECT_EQ(database->tenantSchema().map(prefixed[0], "t").code, "T01");
    EXPECT_THROW(database->tenantSchema().map(prefixed[0]), DataMappingException);
    const SqlRows nulls = select(*database, "SELECT 1 AS id, NULL AS code, 'n' AS name");
    EXPECT_THROW(DB_Tenant::read(nulls[0]), DataMappingException);
}

TEST_F(TableCodeTest, UpsertWritesOnlyThePresentValuesOfAnExistingRow) {
    FileSchemaCompanion file;
    file.erpInstanceId = std::int64_t{1};
    file.id = std::int64_t{5};
    file.name = QStringLiteral("plan.pdf");
    file.fileSize = std::int64_t{10};
    file.contentType = QStringLiteral("application/pdf");
    file.fileTimestamp = DateTime::utc(2024, 1, 1);
    file.localPath = std::optional<QString>(QStringLiteral("/data/plan.pdf"));
    const auto& files = database->fileSchema();
    finish(files.insert(file));
    // Makes the path absent, so the update leaves the stored one alone. An empty optional would be
    // a present null and would overwrite it.
    file.localPath = Value<std::optional<QString>>();
    file.fileSize = std::int64_t{20};
    finish(files.insertOnConflictUpdate(*database, file));
    const std::vector<DB_File> rows = finish(files.select());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].fileSize, 20);
    EXPECT_EQ(rows[0].localPath, "/data/plan.pdf");
    // The companion never sets this field, so the 1 was filled in when the row was first inserted.
    EXPECT_EQ(rows[0].downloadStatus, 1);
}

TEST_F(TableCodeTest, AccessorsGiveTheTablesOfTheRegisteredDatabase) {
    // Kept for the process: a field accessor keeps what it found.
    static std::shared_ptr<OfflineDatabase> first = offline(path("first.sqlite"));
    // Clears whatever was registered before, so that the accessors below resolve to the first
    // database.
    sl().reset();
    sl().registerLazySingleton<OfflineDatabase>([] { return first; });
    EXPECT_EQ(&DB::layer(), &first->mapLayerSchema());
    EXPECT_EQ(DB::layer().entityName(), "map_layer_schema");
    // This call binds the field accessor to the first database, and the check after the switch
    // depends on it having happened here.
    EXPECT_EQ(&DB::species(), &DB::species());
    EXPECT_EQ(&DB::register_(), &first->registerSchema());
    EXPECT_EQ(&DB::staging_JobResourceBooking(), &first->stagingJobResourceBookingSchema());
    EXPECT_EQ(&first->jobSchema(), &first->jobSchema());

    std::shared_ptr<OfflineDatabase> second = offline(path("second.sqlite"));
    sl().reset();
    // The factory holds its own shared pointer, so the second database lives at least as long as
    // its registration.
    sl().registerLazySingleton<OfflineDatabase>([second] { return second; });
    EXPECT_EQ(&DB::species(), &first->speciesSchema()) << "a field keeps its first object";
    EXPECT_EQ(&DB::tenant(), &second->tenantSchema()) << "a getter looks again";
    // Leaves no database registered for tests that run later in the same process.
    sl().reset();
}

}  // namespace tarnwell::testing
