/*
 * Reads and writes the form definitions, the part rows that tie them to jobs, the ad hoc forms and
 * the staging rows, with values bound as arguments. Methods that take an executor run on it, so a
 * caller can make them part of its own transaction; the others use the object's own database. In a
 * synchronisation, insertStagingForm fills the staging table, getAllStagingForms reads it,
 * syncFromFromStaging writes the rows it is given to the live table and deleteStagingFormTable
 * empties the staging one. The caller keeps that order, as no method here checks it.
 */
#include "form_definition_access.h"

#include "core/error/db_exception.h"
#include "core/error/exception.h"
#include "core/error/state_error.h"
#include "core/utils/crash_reporter.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace tarnwell {

namespace {

// Selects the columns of the form table only, so that the job's own "id" cannot be mistaken for
// the form's when the row is read. The inner join gives no row when the job is unknown or its form
// is not stored.
const QString kPrimaryForm = QStringLiteral(
    "SELECT \"form_schema\".* FROM \"form_schema\" INNER JOIN \"job_schema\" "
    "ON \"job_schema\".\"form_id\" = \"form_schema\".\"id\" "
    "WHERE \"job_schema\".\"id\" = ? LIMIT 1");
const QString kPartsOfJob = QStringLiteral(
    "SELECT * FROM \"job_form_part_schema\" WHERE \"job_id\" = ? ORDER BY \"id\" ASC");
// Ends in an open AND: getPrimaryJobFormPart must append the condition on the request for change
// before this can run.
const QString kPartOfJobAndForm = QStringLiteral(
    "SELECT * FROM \"job_form_part_schema\" WHERE \"job_id\" = ? AND \"form_id\" = ? AND ");
// Ends in an open WHERE, which adhocForms completes with the caller's condition and kByName.
const QString kAdhocForms = QStringLiteral("SELECT * FROM \"adhoc_form_schema\" WHERE ");
const QString kByName = QStringLiteral(" ORDER BY \"name\" ASC");

template <typename Row>
std::vector<Row> rowsOf(const SqlRows& rows) {
    std::vector<Row> read;
    read.reserve(rows.size());
    for (const SqlRow& row : rows) {
        read.push_back(Row::read(row));
    }
    return read;
}

// Insists on exactly one row, so a lookup neither invents a result nor picks one of several. No
// rows throw StateError with kNoElement, two or more throw it with "Too many elements".
template <typename Row>
Row onlyRow(std::vector<Row> rows) {
    if (rows.size() != 1) {
        throw StateError(rows.empty() ? StateError::kNoElement : "Too many elements");
    }
    return std::move(rows.front());
}

// "?, ?, ?" for that many values: the keys are bound, never written into the statement.
QString keyPlaceholders(qsizetype count) {
    QStringList marks;
    marks.fill(QStringLiteral("?"), count);
    return marks.join(QStringLiteral(", "));
}

// Shared by the two staging writes that answer with a Left: the error goes into a crash report
// first, then its text into the failure under the given message.
DBFailure reportedFormFailure(const QString& message, const std::exception& error) {
    CrashReporter::recordException(error);
    return DBFailure(message, exceptionText(error));
}

}  // namespace

FormDefinitionAccess::FormDefinitionAccess(std::shared_ptr<IQueryExecutor> database, Clock clock)
    : database_(std::move(database)), clock_(std::move(clock)) {
}

// An unknown form id throws StateError through onlyRow; it does not come back as an empty form.
QCoro::Task<DB_Form> FormDefinitionAccess::getPartFormDefinitionByFormId(std::int64_t formId) {
    const $FormSchemaTable forms(database());
    QString where = QStringLiteral("\"id\" = ?");
    SqlArguments arguments{SqlValue(formId)};
    std::vector<DB_Form> rows =
        co_await forms.select(database(), std::move(where), std::move(arguments));
    co_return onlyRow(std::move(rows));
}

QCoro::Task<DB_Form> FormDefinitionAccess::getPrimaryFormDefinitionByJobId(std::int64_t jobId) {
    QString sql = kPrimaryForm;
    SqlArguments arguments{SqlValue(jobId)};
    const SqlRows rows = co_await database().select(std::move(sql), std::move(arguments));
    // LIMIT 1 rules out a second row, so only the empty case needs a check here and onlyRow is not
    // used.
    if (rows.empty()) {
        throw StateError();
    }
    co_return DB_Form::read(rows.front());
}

// Stores an ad hoc form as a live form under the same id. A second call for that form updates its
// row instead of failing on the id.
QCoro::Task<void> FormDefinitionAccess::createFormByAdhocForm(DB_Adhoc_Form adhocForm) {
    FormSchemaCompanion form;
    form.id = adhocForm.id;
    form.name = adhocForm.name;
    form.definition = adhocForm.definition;
    // The flag is the inverse of the source's: a form with isAdhocJobForm true is stored with
    // isFormPart false, and the other way round.
    form.isFormPart = !adhocForm.isAdhocJobForm;
    form.isRequestForChange = true;
    const $FormSchemaTable forms(database());
    co_await forms.insertOnConflictUpdate(database(), std::move(form));
}

// Writes the form row first and then the part row that refers to it, both on the given executor. A
// caller that needs both or neither must pass the executor of a transaction. The form row is
// updated if its id exists, but the part row is inserted on each call, so two calls for one job
// give two parts; ensureFormPartExists is the method that looks first.
QCoro::Task<std::int64_t> FormDefinitionAccess::createFormPart(
    IQueryExecutor& executor, QString adhocFormKey, QString definition, std::int64_t formId,
    quillmere::ValueMap initialData, std::int64_t jobId, QString name) {
    FormSchemaCompanion form;
    form.id = formId;
    form.name = std::move(name);
    form.definition = std::move(definition);
    form.initialData = std::optional<QString>(quillmere::Serialiser::serialize(initialData));
    form.isFormPart = true;
    form.isRequestForChange = false;
    const $FormSchemaTable forms(executor);
    co_await forms.insertOnConflictUpdate(executor, std::move(form));
    std::optional<QString> key = std::move(adhocFormKey);
    // The initial data is kept on the form row above, so the part itself starts with an empty map.
    quillmere::ValueMap noInitialData;
    // The key is wrapped in an optional that holds a value, which makes insertJobFormPart mark the
    // row as a form part. No request for change is attached.
    co_return co_await insertJobFormPart(executor, formId, jobId, std::move(key),
                                         std::move(noInitialData), std::nullopt);
}

QCoro::Task<void> FormDefinitionAccess::cleanUnreferencedForms() {
    co_return;
}

QCoro::Task<std::vector<DB_JobFormPart>> FormDefinitionAccess::getJobFormPartsByJobId(
    std::int64_t jobId) {
    QString sql = kPartsOfJob;
    SqlArguments arguments{SqlValue(jobId)};
    const SqlRows rows = co_await database().select(std::move(sql), std::move(arguments));
    co_return rowsOf<DB_JobFormPart>(rows);
}

// Finds the part of a job and form for one request for change, or the part that belongs to none.
// With request 7 only rows carrying 7 match; with nullopt only rows where the column is NULL do.
QCoro::Task<std::optional<DB_JobFormPart>> FormDefinitionAccess::getPrimaryJobFormPart(
    IQueryExecutor& executor, std::int64_t formId, std::int64_t jobId,
    std::optional<std::int64_t> requestForChangeEntityId) {
    QString sql = kPartOfJobAndForm;
    SqlArguments arguments{SqlValue(jobId), SqlValue(formId)};
    if (requestForChangeEntityId) {
        sql += QStringLiteral("\"request_for_change_entity_id\" = ?");
        arguments.push_back(SqlValue(*requestForChangeEntityId));
    } else {
        // In SQL a comparison "= NULL" is never true, so binding a null to the other condition
        // would find nothing.
        sql += QStringLiteral("\"request_for_change_entity_id\" IS NULL");
    }
    // Should several parts match, the one with the lowest id is taken, so repeated calls agree on
    // the same part.
    sql += QStringLiteral(" ORDER BY \"id\" ASC LIMIT 1");
    const SqlRows rows = co_await executor.select(std::move(sql), std::move(arguments));
    if (rows.empty()) {
        co_return std::nullopt;
    }
    co_return DB_JobFormPart::read(rows.front());
}

QCoro::Task<std::int64_t> FormDefinitionAccess::insertJobFormPart(
    IQueryExecutor& executor, std::int64_t formId, std::int64_t jobId,
    std::optional<QString> adhocFormKey, quillmere::ValueMap initialData,
    std::optional<std::int64_t> requestForChangeEntityId) {
    JobFormPartSchemaCompanion part;
    part.jobId = jobId;
    part.formId = formId;
    // The presence of an ad hoc key decides this flag: nullopt gives false, and a key gives true
    // whatever its text.
    part.isFormPart = adhocFormKey.has_value();
    part.isCompleted = false;
    part.adhocFormKey = std::move(adhocFormKey);
    // Converted to UTC whatever zone the clock answers in, so stored times can be compared with
    // each other.
    part.createdTime = clock_().toUtc();
    part.initialData = std::optional<QString>(quillmere::Serialiser::serialize(initialData));
    part.requestForChangeEntityId = requestForChangeEntityId;
    const $JobFormPartSchemaTable parts(executor);
    co_return co_await parts.insert(executor, std::move(part));
}

// Gives the id of the matching part and inserts one only when there is none. An existing part is
// left as it is: the key and initial data passed in are then dropped. The match includes the
// request for change, so a part made for request 7 does not stop a call with nullopt from
// inserting another.
QCoro::Task<std::int64_t> FormDefinitionAccess::ensureFormPartExists(
    IQueryExecutor& executor, std::int64_t formId, std::int64_t jobId,
    std::optional<QString> adhocFormKey, quillmere::ValueMap initialData,
    std::optional<std::int64_t> requestForChangeEntityId) {
    const std::optional<DB_JobFormPart> existing =
        co_await getPrimaryJobFormPart(executor, formId, jobId, requestForChangeEntityId);
    if (existing) {
        co_return existing->id;
    }
    co_return co_await insertJobFormPart(executor, formId, jobId, std::move(adhocFormKey),
                                         std::move(initialData), requestForChangeEntityId);
}

// The statement names the part table only. The history rows of a part have their own delete,
// FormHistoryDataAccess::deleteFormPartHistoryData.
QCoro::Task<std::int64_t> FormDefinitionAccess::deleteFormPart(IQueryExecutor& executor,
                                                               std::int64_t partId) {
    QString sql = QStringLiteral("DELETE FROM \"job_form_part_schema\" WHERE \"id\" = ?");
    SqlArguments arguments{SqlValue(partId)};
    co_return co_await executor.execute(std::move(sql), std::move(arguments));
}

// Common query of the ad hoc lookups, sorted by name. The condition is pasted into the statement
// as it stands, so it must be fixed text with one "?" for each argument, in the same order; values
// belong in the arguments.
QCoro::Task<std::vector<DB_Adhoc_Form>> FormDefinitionAccess::adhocForms(QString where,
                                                                         SqlArguments arguments) {
    QString sql = kAdhocForms + where + kByName;
    const SqlRows rows = co_await database().select(std::move(sql), std::move(arguments));
    co_return rowsOf<DB_Adhoc_Form>(rows);
}

QCoro::Task<std::vector<DB_Adhoc_Form>> FormDefinitionAccess::getAdhocFormDefinitionList(
    std::int64_t erpInstanceId) {
    // Hands on the task without being a coroutine itself. This works because adhocForms takes its
    // parameters by value and so keeps them in its own frame after this method has returned.
    return adhocForms(QStringLiteral("\"erp_instance_id\" = ? AND \"is_adhoc_job_form\" = 1"),
                      {SqlValue(erpInstanceId)});
}

QCoro::Task<std::vector<DB_Adhoc_Form>>
FormDefinitionAccess::getAdhocFormDefinitionByAdhocFormKeyList(std::int64_t erpInstanceId,
                                                               QStringList keys) {
    // No key can match no row, so the database is not asked and a condition "IN ()" is never
    // built.
    if (keys.isEmpty()) {
        co_return std::vector<DB_Adhoc_Form>();
    }
    // The instance id goes in first because its placeholder comes first. For the keys "a" and "b"
    // the condition ends in "IN (?, ?)" and the arguments are the id, "a", "b".
    SqlArguments arguments{SqlValue(erpInstanceId)};
    for (const QString& key : keys) {
        arguments.push_back(SqlValue(key));
    }
    QString where = QStringLiteral("\"erp_instance_id\" = ? AND \"adhoc_form_key\" IN (%1)")
                        .arg(keyPlaceholders(keys.size()));
    co_return co_await adhocForms(std::move(where), std::move(arguments));
}

// Both the form id and the ERP instance must match: a form that exists under another instance
// counts as missing and throws StateError.
QCoro::Task<DB_Adhoc_Form> FormDefinitionAccess::getAdhocFormByFormId(std::int64_t formId,
                                                                      std::int64_t erpInstanceId) {
    QString where = QStringLiteral("\"id\" = ? AND \"erp_instance_id\" = ?");
    SqlArguments arguments{SqlValue(formId), SqlValue(erpInstanceId)};
    std::vector<DB_Adhoc_Form> rows = co_await adhocForms(std::move(where), std::move(arguments));
    co_return onlyRow(std::move(rows));
}

QCoro::Task<Either<DBFailure, Unit>> FormDefinitionAccess::insertStagingForm(
    std::vector<StagingFormSchemaCompanion> forms) {
    std::optional<DBFailure> failure;
    try {
        // A form that many jobs share comes again on later pages of the same download.
        const $StagingFormSchemaTable staging(database());
        // With insertOrIgnore a form already staged keeps its first row and the repeated one is
        // skipped, so the rest of the page still goes in.
        co_await staging.insertAll(database(), forms, InsertMode::insertOrIgnore);
    } catch (const std::exception& error) {
        failure = reportedFormFailure(QStringLiteral("Error inserting staging form."), error);
    }
    if (failure) {
        co_return Left(std::move(*failure));
    }
    co_return Right();
}

QCoro::Task<std::vector<DB_Staging_Form>> FormDefinitionAccess::getAllStagingForms() {
    const $StagingFormSchemaTable staging(database());
    QString everyRow;
    co_return co_await staging.select(database(), std::move(everyRow), SqlArguments());
}

// Writes the rows given by the caller into the live table; the staging table is not read here.
// Where insertStagingForm keeps the older row, insertOrReplace puts the new one in its place. Only
// a DBException becomes a Left, whereas insertStagingForm turns every std::exception into one.
QCoro::Task<Either<DBFailure, Unit>> FormDefinitionAccess::syncFromFromStaging(
    std::vector<FormSchemaCompanion> forms) {
    std::optional<DBFailure> failure;
    try {
        const $FormSchemaTable live(database());
        co_await live.insertAll(database(), forms, InsertMode::insertOrReplace);
    } catch (const DBException& error) {
        failure = reportedFormFailure(QStringLiteral("Error syncing from staging form."), error);
    }
    if (failure) {
        co_return Left(std::move(*failure));
    }
    co_return Right();
}

// Removes the rows but leaves the table, so the next download can stage into it straight away.
QCoro::Task<void> FormDefinitionAccess::deleteStagingFormTable() {
    QString sql = QStringLiteral("DELETE FROM \"staging_form_schema\"");
    co_await database().execute(std::move(sql));
}

}  // namespace tarnwell
