/*
 * Prepares adhoc job tests: it builds forms and creation parameters, runs them through the job
 * service and reads the resulting rows back with plain SQL. The job service shares its file and
 * form services with the base fixture, so a job it creates can be opened through the same form
 * service. A database trigger can make form part inserts fail, and it is dropped before and after
 * each test.
 */
#pragma once

#include <memory>

#include "features/adhoc_job/domain/models/adhoc_form_model.h"
#include "features/adhoc_job/domain/models/adhoc_job_params.h"
#include "features/form/support/job_forms_fixture.h"

namespace tarnwell::testing {

// Adhoc jobs made by the real job service with the real form service on an encrypted file.
class AdhocJobTest : public JobFormsFixture {
protected:
    static constexpr std::int64_t kSiteVisit = 12;
    static constexpr std::int64_t kTreeReport = 13;
    static constexpr std::int64_t kProperty = 4410;

    void SetUp() override {
        JobFormsFixture::SetUp();
        // The trigger is part of the database schema, so emptying tables would not remove it.
        // Dropping it at both ends keeps one test's failure out of the next.
        dropFailingParts();
    }
    void TearDown() override {
        // Comes before the base class tears down, while the database can still be used.
        dropFailingParts();
        JobFormsFixture::TearDown();
    }

    // The key follows from the id, so form 12 has "key-12". storeAdhocJobForm builds it the same
    // way, and the two must stay in step.
    static AdhocFormModel adhocJobForm(std::int64_t id, const QString& name) {
        return {id, name, QStringLiteral("key-%1").arg(id), kDefinition, 1, true};
    }
    // A job form of the adhoc form dataset, or a form part's form when isAdhocJobForm is false.
    static void storeAdhocJobForm(std::int64_t id, const QString& name,
                                  bool isAdhocJobForm = true) {
        finish(db().execute(
            QStringLiteral("INSERT INTO adhoc_form_schema (erp_instance_id, id, name, "
                           "adhoc_form_key, definition, is_adhoc_job_form, version) VALUES "
                           "(?, ?, ?, ?, ?, ?, 1)"),
            {SqlValue(kInstance), SqlValue(id), SqlValue(name),
             SqlValue(QStringLiteral("key-%1").arg(id)), SqlValue(kDefinition),
             SqlValue(isAdhocJobForm ? 1 : 0)}));
    }
    // What the map's plus button starts with, pinned.
    static AdhocJobParams plusButtonParams(double latitude = -36.85, double longitude = 174.76) {
        AdhocJobParams params;
        params.erpInstanceId = kInstance;
        params.userId = kUser;
        params.setPinnedLocation(latitude, longitude);
        return params;
    }
    // What a property's "Create Job" action starts with.
    static AdhocJobParams propertyParams(const QString& owner,
                                         std::int64_t propertyId = kProperty) {
        // Starts from the plus button's parameters, so a property's job is pinned as well, and
        // then adds the entity, the address and the first answers.
        AdhocJobParams params = plusButtonParams(-36.86, 174.77);
        params.entityType = QStringLiteral("Property");
        params.entityId = propertyId;
        params.address = QStringLiteral("14 Harbour Road");
        // A test compares the stored text of these answers, so the keys and their order matter.
        params.initialFormData = Json{{"PropertySize", "812 m²"},
                                      {"StreetAddress", "14 Harbour Road"},
                                      {"Owner", owner.toStdString()}};
        return params;
    }
    // Every later form part of a job fails to insert.
    static void failPartWrites() {
        // In SQLite, ABORT undoes the failing insert but leaves the surrounding transaction open.
        // A job row written earlier disappears only if the service rolls back. Calling this twice
        // without dropFailingParts() fails, because the trigger already exists.
        finish(db().executeScript(QStringLiteral(
            "CREATE TRIGGER failing_parts BEFORE INSERT ON job_form_part_schema BEGIN "
            "SELECT RAISE(ABORT, 'disk full'); END;")));
    }
    // Adhoc jobs are recognised by their negative ids, the first being -1, so downloaded jobs are
    // not counted.
    static std::int64_t adhocJobCount() {
        return *select(QStringLiteral("SELECT count(*) AS n FROM job_schema WHERE id < 0"))
                    .front()
                    .integer(QStringLiteral("n"));
    }
    static std::vector<SqlRow> partsOfJob(std::int64_t jobId) {
        return select(QStringLiteral("SELECT form_id, initial_data, adhoc_form_key FROM "
                                     "job_form_part_schema WHERE job_id = ?"),
                      {SqlValue(jobId)});
    }
    static void dropFailingParts() {
        finish(db().executeScript(QStringLiteral("DROP TRIGGER IF EXISTS failing_parts;")));
    }

    // Built together with the fixture object, after the base class members and before SetUp()
    // runs, so files_ and formService_ have to be set by then.
    std::shared_ptr<JobService> adhocJobs_ = std::make_shared<JobService>(
        std::make_shared<JobDataAccess>(sharedDb()), files_, std::make_shared<FileStorageManager>(),
        std::make_shared<FileService>(files_), std::make_shared<JobMapLayerViewModel>(),
        std::make_shared<RecordingAnalyticsService>(), formService_);
};

}  // namespace tarnwell::testing
