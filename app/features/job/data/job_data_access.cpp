/*
 * Reads and writes jobs in the offline database and merges downloaded jobs into them. Lists read
 * job rows and linked files separately and join them in memory by job id; a single job goes
 * through currentRowsOf and toModels. Status changes end in updateCurrentJob, which adds the row's
 * key to the assignments. Once the insert methods have filled the staging tables,
 * syncJobsFromStaging works out the merged values and writes them with the sync-control row in one
 * transaction. Single-job operations take ERP instance and user from the stored registration,
 * whereas list reads take them from the caller.
 */
#include "job_data_access.h"

#include <QHash>
#include <QSet>
#include <stdexcept>

#include "core/data/datasource/db/offline/type_mapping.h"
#include "core/error/exception.h"
#include "core/error/state_error.h"
#include "core/utils/crash_reporter.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/data_synchronisation_management/data/business_data_access.h"
#include "features/file/data/models/files_by_job.h"
#include "features/job/data/mappers/job_row_mapper.h"

namespace tarnwell {

namespace {

// The placeholders are bound by position. This condition takes the user before the ERP instance,
// while kCurrentJob takes job id, ERP instance, user. Since all of these are integers, swapped
// arguments would raise no error and simply match the wrong rows.
const QString kUserJobs = QStringLiteral("\"user_id\" = ? AND \"erp_instance_id\" = ?");
// It has to stay below kUserJobs: namespace-scope objects of one source file are initialised from
// top to bottom, and this one reads the other.
const QString kLiveUserJobs = kUserJobs + QStringLiteral(" AND \"is_deleted\" = 0");
// Takes the lowest and highest latitude, then the lowest and highest longitude. A job without a
// position is not matched, because a comparison with NULL is not true in SQL.
const QString kInExtent =
    QStringLiteral(" AND \"lat\" BETWEEN ? AND ? AND \"long\" BETWEEN ? AND ?");
const QString kCurrentJob =
    QStringLiteral("\"id\" = ? AND \"erp_instance_id\" = ? AND \"user_id\" = ?");

// The file rows behind the user's active links, each with the job it belongs to. The file
// row is of the link's ERP instance: another instance may use the same file id.
const QString kLinkedFiles = QStringLiteral(
    "SELECT \"file_schema\".*, \"job_file_schema\".\"job_id\" AS \"linked_job_id\" "
    "FROM \"file_schema\" INNER JOIN \"job_file_schema\" "
    "ON \"job_file_schema\".\"file_id\" = \"file_schema\".\"id\" "
    "AND \"job_file_schema\".\"erp_instance_id\" = \"file_schema\".\"erp_instance_id\" "
    "WHERE \"job_file_schema\".\"is_active\" = 1 "
    "AND \"job_file_schema\".\"erp_instance_id\" = ? AND \"job_file_schema\".\"user_id\" = ?");
// Added behind the two conditions of kLinkedFiles, so the job id has to be the third argument.
const QString kOfJob = QStringLiteral(" AND \"job_file_schema\".\"job_id\" = ?");

// There is no condition on user or ERP instance, so a new id lies below those of every account on
// the device.
const QString kLowestAdhocId = QStringLiteral(
    "SELECT \"id\" FROM \"job_schema\" WHERE \"id\" < 0 ORDER BY \"id\" ASC LIMIT 1");

const QString kAdhocJobCode = QStringLiteral("adhocJob");

// The order is that of the placeholders in kCurrentJob. The registration is read at each call, so
// a change of the stored user takes effect with the next operation.
SqlArguments currentJobArguments(std::int64_t jobId) {
    return {SqlValue(jobId), SqlValue(std::int64_t{RegistrationLocalStorage::erpInstanceId()}),
            SqlValue(std::int64_t{RegistrationLocalStorage::userId()})};
}

QString jsonText(const Json& json) {
    return QString::fromStdString(json.dump());
}

// The details template of an adhoc job: one "Job Details" section of the params' lines and,
// with an address, an "Address" line.
QString adhocDetailsText(const AdhocJobParams& params) {
    SectionItem group;
    group.items = params.detailItems;
    // The address line goes behind the params' own lines; without an address the line is left out
    // altogether, not written empty.
    if (params.address) {
        Json address = Json::object();
        address["Label"] = "Address";
        address["Value"] = *params.address;
        address["ItemType"] = "Text";
        group.items.push_back(Item::fromJson(address));
    }
    OutputDefinitionSection section;
    section.label = QStringLiteral("Job Details");
    section.sectionType = SectionType::general;
    section.sectionItems.push_back(std::move(group));
    Json details = Json::object();
    details["Sections"] = Json::array({section.toJson()});
    return jsonText(details);
}

QString adhocCardText(const AdhocJobParams& params, const AdhocFormModel& adhocForm) {
    Json card = Json::object();
    card["title"] = adhocForm.name;
    // The key is written in either case; a job without an address gets an empty summary.
    card["summary"] = params.address.value_or(QString());
    return jsonText(card);
}

QString adhocDataText(const AdhocJobParams& params, const AdhocFormModel& adhocForm) {
    AdhocAssociatedData data;
    data.formkey = adhocForm.adhocFormKey;
    data.formId = adhocForm.id;
    // One entry is written even if the params name no entity: it then holds an empty type and the
    // id 0.
    data.entityTypes.push_back(
        {params.entityType.value_or(QString()), params.entityId.value_or(0)});
    return jsonText(data.toJson());
}

// The live values of a staged job. A known job keeps its sync status, its start, and its
// lifecycle status while its local changes wait for the upload; the columns left unset stay as
// they are.
JobSchemaCompanion mergedJob(const DB_Job_Staging& staged, const JobModel* live, bool known,
                             std::int64_t erpInstanceId, std::int64_t userId) {
    // The completion time, the adhoc associations and the deletion flag are among the columns not
    // set below. Assigning one of them here would let a download overwrite the device's value.
    JobSchemaCompanion values;
    values.erpInstanceId = erpInstanceId;
    values.userId = userId;
    values.id = staged.id;
    values.code = staged.code;
    values.formId = staged.formId;
    values.title = staged.title;
    values.details = staged.details;
    values.address = staged.address;
    values.jobCardTemplate = staged.jobCardTemplate;
    values.jobDetailsTemplate = staged.jobDetailsTemplate;
    values.assignedDate = staged.assignedDate;
    values.scheduledDate = staged.scheduledDate;
    values.scheduledTime = staged.scheduledTime;
    values.long_ = staged.long_;
    values.lat = staged.lat;
    values.currentLocations = staged.currentLocations;
    values.historicLocations = staged.historicLocations;
    values.editLocationSharedDefinitionKey = staged.editLocationSharedDefinitionKey;
    values.downloadTime = staged.downloadTime;
    // A new job starts when the server says it did; a known job keeps its own start.
    if (!known) {
        values.startedOn = staged.startedOn;
    }
    // A deleted row is known but not live: it keeps its start, yet takes both statuses from the
    // staged row. For a live job that is completed and pending sync, a staged "assigned" changes
    // nothing. For a live job that is in progress and synced, the same staged row sets the
    // lifecycle to assigned and leaves the sync status synced.
    values.jobSyncStatus = live ? storedTextOf(live->syncStatus) : staged.jobSyncStatus;
    values.jobLifecycleStatus = live && live->syncStatus == JobSyncStatus::pendingSync
                                    ? storedTextOf(live->lifecycleStatus)
                                    : staged.jobLifecycleStatus;
    return values;
}

JobFileSchemaCompanion activeLink(const DB_Job_File_Staging& staged, std::int64_t erpInstanceId) {
    JobFileSchemaCompanion values;
    values.erpInstanceId = erpInstanceId;
    values.jobId = staged.jobId;
    // The user comes from the staged link itself, while the ERP instance is the caller's.
    values.userId = staged.userId;
    values.fileId = staged.fileId;
    // The upsert thereby switches a link that had been inactive on again. Links that are not in
    // the staging table are not touched by the merge.
    values.isActive = true;
    return values;
}

template <typename Companion>
void addUpserts(SqlBatch& batch, const TableDefinition& table,
                const std::vector<Companion>& values) {
    for (const Companion& value : values) {
        InsertValues columns = value.toInsertValues();
        // This has to come before upsertStatement, which takes the columns by move.
        table.validateInsert(columns, [&value] { return value.toString(); });
        auto statement = table.upsertStatement(std::move(columns));
        batch.add(statement.first, std::move(statement.second));
    }
}

// The lists are taken by value, so they live in this coroutine's frame and do not depend on the
// lambda that started it.
QCoro::Task<void> mergeJobs(IQueryExecutor& transaction, std::vector<JobSchemaCompanion> jobs,
                            std::vector<JobFileSchemaCompanion> links,
                            SyncControlSchemaCompanion syncControl) {
    SqlBatch batch;
    addUpserts(batch, $JobSchemaTable::declaration(), jobs);
    addUpserts(batch, $JobFileSchemaTable::declaration(), links);
    co_await transaction.batch(std::move(batch));
    // Written in the same transaction as the rows, so a merge that is rolled back leaves no
    // sync-control row claiming it took place.
    co_await business_data_access::upsertSyncControl(transaction, std::move(syncControl));
}

QCoro::Task<void> deleteJobRows(IQueryExecutor& transaction, std::int64_t jobId,
                                SqlArguments currentJob) {
    QString jobRow = QStringLiteral("DELETE FROM \"job_schema\" WHERE ") + kCurrentJob;
    // The arguments are copied here because the deletion of the links below needs the same three
    // values; only that last use moves them.
    co_await transaction.execute(std::move(jobRow), currentJob);
    // A table name cannot be bound as an argument, so these fixed names are put into the SQL text,
    // while the job id is bound.
    for (const char* table : {"form_history_schema", "job_form_part_schema"}) {
        QString sql =
            QStringLiteral("DELETE FROM \"%1\" WHERE \"job_id\" = ?").arg(QLatin1String(table));
        SqlArguments arguments{SqlValue(jobId)};
        co_await transaction.execute(std::move(sql), std::move(arguments));
    }
    // The id column is called "job_id" here, so kCurrentJob does not fit. The order of job id, ERP
    // instance and user is kept the same so that its arguments can be used again.
    QString links = QStringLiteral(
        "DELETE FROM \"job_file_schema\" WHERE \"job_id\" = ? AND \"erp_instance_id\" = ? AND "
        "\"user_id\" = ?");
    co_await transaction.execute(std::move(links), std::move(currentJob));
}

// The message is the fixed text that callers get; the exception's own text goes along as the
// detail.
DBFailure reportedFailure(const QString& message, const std::exception& error) {
    CrashReporter::recordException(error);
    return DBFailure(message, exceptionText(error));
}

// Where the rows are read: a pure function of the row.
void addLinkedFile(FilesByJob& files, const SqlRow& row) {
    FileModel file = FileModel::fromDB(DB_File::read(row));
    // The name is the alias given in kLinkedFiles, so the two have to change together.
    const std::int64_t linkedJob = TypeMapping::required<std::int64_t>(
        row, QStringLiteral("linked_job_id"), &TypeMapping::readInteger);
    // The first file of a job creates its list, so a job without linked files has no entry at all.
    files[linkedJob].push_back(std::move(file));
}

}  // namespace

JobDataAccess::JobDataAccess(std::shared_ptr<IQueryExecutor> database, Clock clock)
    : SyncDataAccess(std::move(database), DatasetName::job), clock_(std::move(clock)) {
}

QCoro::Task<JobFilesById> JobDataAccess::linkedFiles(std::int64_t erpInstanceId,
                                                     std::int64_t userId,
                                                     std::optional<std::int64_t> jobId) {
    QString sql = kLinkedFiles;
    SqlArguments arguments{SqlValue(erpInstanceId), SqlValue(userId)};
    if (jobId) {
        sql += kOfJob;
        arguments.emplace_back(*jobId);
    }
    // The models are made and grouped as the rows are read; the list waits in this frame.
    FilesByJob files;
    RowReader reader = [&files](const SqlRow& row) {
        addLinkedFile(files, row);
    };
    co_await database().readRows(std::move(sql), std::move(arguments), std::move(reader));
    // Made ready for display as soon as they are back: a list of jobs reads its files beside
    // its job rows, so this is done while those are still being read.
    JobFilesById ready;
    ready.reserve(files.size());
    for (auto job = files.begin(); job != files.end(); ++job) {
        // Moving the value empties the entry in the first map, which is not read again after this
        // loop.
        ready.insert(job.key(), JobRowMapper::filesForDisplay(std::move(job.value())));
    }
    co_return ready;
}

QCoro::Task<std::vector<JobModel>> JobDataAccess::toModels(std::vector<DB_Job> rows,
                                                           std::int64_t erpInstanceId,
                                                           std::int64_t userId,
                                                           std::optional<std::int64_t> jobId) {
    std::vector<JobModel> models;
    // Without rows there is nothing to attach files to, so the file query is skipped.
    if (rows.empty()) {
        co_return models;
    }
    // A job id narrows the query to the files of that one job; nullopt would read those of all the
    // user's jobs.
    JobFilesById files = co_await linkedFiles(erpInstanceId, userId, jobId);
    models.reserve(rows.size());
    for (DB_Job& row : rows) {
        JobModel model = JobRowMapper::withoutFiles(std::move(row));
        // take removes the entry and gives an empty list for a job that has none, so jobs without
        // files need no case of their own.
        JobRowMapper::attachFiles(model, files.take(model.id));
        models.push_back(std::move(model));
    }
    co_return models;
}

QCoro::Task<std::vector<JobModel>> JobDataAccess::liveJobsWhere(QString where,
                                                                SqlArguments arguments,
                                                                std::int64_t erpInstanceId,
                                                                std::int64_t userId) {
    // Both reads are queued at once: the job rows become models where they are read, while the
    // files are read beside them and made ready for display here.
    const $JobSchemaTable table(database());
    QCoro::Task<std::vector<JobModel>> jobRows = table.selectAs<JobModel>(
        database(), std::move(where), std::move(arguments), &JobRowMapper::withoutFiles);
    // A QCoro task starts running when it is called, not when it is awaited. Awaiting the job rows
    // before this call would make the two reads run one after the other.
    QCoro::Task<JobFilesById> fileReading = linkedFiles(erpInstanceId, userId, std::nullopt);
    std::vector<JobModel> models = co_await std::move(jobRows);
    JobFilesById files = co_await std::move(fileReading);
    for (JobModel& job : models) {
        // A job's key is unique among the rows read, so its files are taken, not copied.
        JobRowMapper::attachFiles(job, files.take(job.id));
    }
    co_return models;
}

QCoro::Task<std::vector<JobModel>> JobDataAccess::getJobs(std::int64_t erpInstanceId,
                                                          std::int64_t userId) {
    SqlArguments arguments{SqlValue(userId), SqlValue(erpInstanceId)};
    QString where = kLiveUserJobs;
    std::vector<JobModel> jobs =
        co_await liveJobsWhere(std::move(where), std::move(arguments), erpInstanceId, userId);
    co_return jobs;
}

QCoro::Task<std::vector<JobModel>> JobDataAccess::getJobsByExtent(std::int64_t erpInstanceId,
                                                                  GeometryExtent extent,
                                                                  std::int64_t userId) {
    SqlArguments arguments{SqlValue(userId),         SqlValue(erpInstanceId),
                           SqlValue(extent.minLat),  SqlValue(extent.maxLat),
                           SqlValue(extent.minLong), SqlValue(extent.maxLong)};
    // The box condition comes second, so its four values follow the user and the ERP instance in
    // the arguments.
    QString where = kLiveUserJobs + kInExtent;
    std::vector<JobModel> jobs =
        co_await liveJobsWhere(std::move(where), std::move(arguments), erpInstanceId, userId);
    co_return jobs;
}

// Finds a row that is flagged as deleted too, because kCurrentJob has no condition on that flag.
// getJobById, getJobLifecycleStatusById and saveJob therefore see such jobs, unlike the lists.
QCoro::Task<std::vector<DB_Job>> JobDataAccess::currentRowsOf(std::int64_t jobId) {
    SqlArguments arguments = currentJobArguments(jobId);
    const $JobSchemaTable table(database());
    QString where = kCurrentJob;
    std::vector<DB_Job> rows =
        co_await table.select(database(), std::move(where), std::move(arguments));
    // The callers go on with the first row, so a second one is raised as an error instead of being
    // passed over in silence.
    if (rows.size() > 1) {
        throw StateError("Too many elements");
    }
    co_return rows;
}

QCoro::Task<std::optional<JobModel>> JobDataAccess::getJobById(std::int64_t jobId) {
    std::vector<DB_Job> rows = co_await currentRowsOf(jobId);
    std::optional<JobModel> job;
    if (rows.empty()) {
        co_return job;
    }
    // Both ids are copied out before the call below moves the rows. Reading them inside its
    // argument list would depend on the order in which the arguments are evaluated.
    const std::int64_t erpInstanceId = rows.front().erpInstanceId;
    const std::int64_t userId = rows.front().userId;
    std::vector<JobModel> models = co_await toModels(std::move(rows), erpInstanceId, userId, jobId);
    // toModels gives one model for each row, and the empty case has returned above, so there is a
    // first element.
    job = std::move(models.front());
    co_return job;
}

QCoro::Task<JobLifecycleStatus> JobDataAccess::getJobLifecycleStatusById(std::int64_t jobId) {
    const std::vector<DB_Job> rows = co_await currentRowsOf(jobId);
    JobLifecycleStatus status = JobLifecycleStatus::unassigned;
    if (!rows.empty()) {
        status = jobLifecycleStatusFromString(rows.front().jobLifecycleStatus);
    }
    co_return status;
}

// Nothing is caught here, so a failed read is thrown and a Left is not returned.
// syncJobsFromStaging relies on this when it uses the right side without a check.
QCoro::Task<Either<DBFailure, std::vector<DB_Job>>> JobDataAccess::getAllUserJobs(
    std::int64_t erpInstanceId, std::int64_t userId) {
    const $JobSchemaTable table(database());
    QString where = kUserJobs;
    SqlArguments arguments{SqlValue(userId), SqlValue(erpInstanceId)};
    std::vector<DB_Job> rows =
        co_await table.select(database(), std::move(where), std::move(arguments));
    co_return Right(std::move(rows));
}

// The placeholders of the assignments stand before those of the WHERE clause, so the key is
// appended behind the caller's values. updateJobSyncStatus passes one value, and the statement
// binds status, job id, ERP instance, user. If no row matches, the UPDATE changes nothing and
// raises no error.
QCoro::Task<void> JobDataAccess::updateCurrentJob(std::int64_t jobId, QString assignments,
                                                  SqlArguments arguments,
                                                  IQueryExecutor* transaction) {
    for (SqlValue& value : currentJobArguments(jobId)) {
        arguments.push_back(std::move(value));
    }
    QString sql = QStringLiteral("UPDATE \"job_schema\" SET ") + assignments
                  + QStringLiteral(" WHERE ") + kCurrentJob;
    // A caller that is inside a transaction has to pass it, so that this change is committed or
    // rolled back with the rest.
    IQueryExecutor& executor = transaction ? *transaction : database();
    co_await executor.execute(std::move(sql), std::move(arguments));
}

QCoro::Task<void> JobDataAccess::saveJob(std::int64_t jobId) {
    const std::vector<DB_Job> rows = co_await currentRowsOf(jobId);
    // The update alone would pass over a missing job without a word; this read is what turns it
    // into an error.
    if (rows.empty()) {
        throw StateError();
    }
    // A job saved a second time keeps the start of the first save.
    const DateTime startedOn = rows.front().startedOn.value_or(nowUtc());
    SqlArguments arguments{SqlValue(storedTextOf(JobLifecycleStatus::inProgress)),
                           SqlValue(storedTextOf(JobSyncStatus::pendingSync)),
                           TypeMapping::toSql(startedOn)};
    QString assignments =
        QStringLiteral("\"job_lifecycle_status\" = ?, \"job_sync_status\" = ?, \"started_on\" = ?");
    co_await updateCurrentJob(jobId, std::move(assignments), std::move(arguments));
}

// Unlike saveJob this does not look for the row first, so completing an unknown job has no effect
// and no error. The start time is left as it is.
QCoro::Task<void> JobDataAccess::completeJob(std::int64_t jobId, IQueryExecutor* transaction) {
    SqlArguments arguments{SqlValue(storedTextOf(JobLifecycleStatus::completed)),
                           SqlValue(storedTextOf(JobSyncStatus::pendingSync)),
                           TypeMapping::toSql(nowUtc())};
    QString assignments = QStringLiteral(
        "\"job_lifecycle_status\" = ?, \"job_sync_status\" = ?, \"completed_on\" = ?");
    co_await updateCurrentJob(jobId, std::move(assignments), std::move(arguments), transaction);
}

QCoro::Task<void> JobDataAccess::uncompleteJob(std::int64_t jobId, IQueryExecutor* transaction) {
    SqlArguments arguments{SqlValue(storedTextOf(JobLifecycleStatus::inProgress)),
                           SqlValue(storedTextOf(JobSyncStatus::unSynced))};
    // NULL stands in the SQL text itself, which is why three assignments go with only two
    // arguments.
    QString assignments = QStringLiteral(
        "\"job_lifecycle_status\" = ?, \"job_sync_status\" = ?, \"completed_on\" = NULL");
    co_await updateCurrentJob(jobId, std::move(assignments), std::move(arguments), transaction);
}

QCoro::Task<void> JobDataAccess::updateJobSyncStatus(std::int64_t jobId, JobSyncStatus status) {
    QString assignments = QStringLiteral("\"job_sync_status\" = ?");
    SqlArguments arguments{SqlValue(storedTextOf(status))};
    co_await updateCurrentJob(jobId, std::move(assignments), std::move(arguments));
}

QCoro::Task<void> JobDataAccess::deleteJob(std::int64_t jobId) {
    // The key is built before the transaction begins, so a missing registration throws before
    // anything is opened or deleted.
    SqlArguments currentJob = currentJobArguments(jobId);
    IQueryExecutor::TransactionAction deletes = [jobId, currentJob](IQueryExecutor& transaction) {
        // The lambda only hands on the task. deleteJobRows takes the id and the arguments by
        // value, so the running task does not point into the captures.
        return deleteJobRows(transaction, jobId, currentJob);
    };
    co_await database().transaction(std::move(deletes));
}

QCoro::Task<void> JobDataAccess::insertAdhocJobIn(IQueryExecutor& transaction,
                                                  JobSchemaCompanion job,
                                                  AdhocFormPartWriter addFormPart,
                                                  std::shared_ptr<std::int64_t> newId) {
    // Read inside the transaction, so two creations cannot take the same id.
    QString sql = kLowestAdhocId;
    const SqlRows rows = co_await transaction.select(std::move(sql));
    // With no negative id in the table the job gets -1. With -1 and -3 present it gets -4: the gap
    // at -2 is not filled. If the lowest row has been deleted, its id can be given out again.
    std::int64_t id = -1;
    if (!rows.empty()) {
        // The query matches only ids below zero, so the column is not NULL and the optional holds
        // a value.
        id = *rows.front().integer(QStringLiteral("id")) - 1;
    }
    job.id = id;
    const $JobSchemaTable jobs(transaction);
    co_await jobs.insert(transaction, std::move(job));
    if (addFormPart) {
        // An exception from this call leaves the transaction's action and takes the job row
        // inserted above with it.
        co_await addFormPart(transaction, id);
    }
    *newId = id;
}

QCoro::Task<std::int64_t> JobDataAccess::createAdhocJob(AdhocJobParams params,
                                                        AdhocFormModel adhocForm,
                                                        AdhocFormPartWriter addFormPart) {
    // The params' initial answers belong to the job's own form part, not to the form row
    // that every later job of this type starts from.
    FormSchemaCompanion form;
    form.id = adhocForm.id;
    form.name = adhocForm.name;
    form.definition = adhocForm.orvaleDefinition;
    const $FormSchemaTable forms(database());
    // Creating another job from the same form renews the stored name and definition instead of
    // failing on the existing id. The write runs on the database, outside the transaction further
    // down.
    co_await forms.insertOnConflictUpdate(database(), std::move(form));

    // Both values are dereferenced further down, where an empty optional would be undefined
    // behaviour.
    if (!params.latitude || !params.longitude) {
        throw std::invalid_argument("An adhoc job needs a pinned latitude and longitude");
    }
    // One reading of the clock serves both dates. The assigned date is stored in UTC and the
    // scheduled date is the local calendar day: at 23:30 UTC on the 4th, a device one hour ahead
    // schedules the job for the 5th. The parts are padded with zeros, so month 3 is written as
    // "03".
    const DateTime now = clock_();
    const QString details = adhocDetailsText(params);
    JobSchemaCompanion job;
    job.erpInstanceId = params.erpInstanceId;
    job.userId = params.userId;
    job.code = kAdhocJobCode;
    job.formId = adhocForm.id;
    job.title = adhocForm.name;
    job.details = details;
    job.jobDetailsTemplate = std::optional<QString>(details);
    job.jobCardTemplate = std::optional<QString>(adhocCardText(params, adhocForm));
    job.address = std::optional<QString>(params.address.value_or(QString()));
    job.addhocAssociations = std::optional<QString>(adhocDataText(params, adhocForm));
    // A new job starts out as synced; saveJob or completeJob later moves it to pending sync.
    job.jobSyncStatus = storedTextOf(JobSyncStatus::synced);
    job.jobLifecycleStatus = storedTextOf(JobLifecycleStatus::assigned);
    job.assignedDate = now.toUtc();
    const DateTime today = now.toLocal();
    job.scheduledDate = std::optional<QString>(QStringLiteral("%1-%2-%3")
                                                   .arg(today.year(), 4, 10, QLatin1Char('0'))
                                                   .arg(today.month(), 2, 10, QLatin1Char('0'))
                                                   .arg(today.day(), 2, 10, QLatin1Char('0')));
    job.long_ = *params.longitude;
    job.lat = *params.latitude;

    // A job row without its form part would list but could never be filled in.
    auto id = std::make_shared<std::int64_t>(0);
    // The action's task returns void, so the new id comes back through the shared pointer, which
    // both the lambda and this frame hold. It is read only after the transaction has been awaited
    // without an exception.
    IQueryExecutor::TransactionAction action =
        [id, job = std::move(job),
         addFormPart = std::move(addFormPart)](IQueryExecutor& transaction) -> QCoro::Task<void> {
        // The lambda is not a coroutine itself; insertAdhocJobIn copies the job and the writer
        // into its own frame, so they last as long as the task runs.
        return insertAdhocJobIn(transaction, job, addFormPart, id);
    };
    co_await database().transaction(std::move(action));
    co_return *id;
}

QCoro::Task<void> JobDataAccess::clearStagingJobTable() {
    co_await business_data_access::clearTable(database(), $JobStagingSchemaTable::declaration());
    co_await business_data_access::clearTable(database(),
                                              $JobFileStagingSchemaTable::declaration());
}

QCoro::Task<Either<DBFailure, Unit>> JobDataAccess::insertJobStaging(
    std::vector<JobStagingSchemaCompanion> rows) {
    std::optional<DBFailure> failure;
    try {
        const $JobStagingSchemaTable staging(database());
        co_await staging.insertAll(database(), rows);
    } catch (const std::exception& error) {
        failure = reportedFailure(QStringLiteral("Error inserting staging job."), error);
    }
    if (failure) {
        co_return Left(std::move(*failure));
    }
    co_return Right();
}

QCoro::Task<Either<DBFailure, Unit>> JobDataAccess::insertJobFileStaging(
    std::vector<JobFileStagingSchemaCompanion> rows) {
    std::optional<DBFailure> failure;
    try {
        const $JobFileStagingSchemaTable staging(database());
        co_await staging.insertAll(database(), rows);
    } catch (const std::exception& error) {
        failure = reportedFailure(QStringLiteral("Error inserting staging job file."), error);
    }
    if (failure) {
        co_return Left(std::move(*failure));
    }
    co_return Right();
}

QCoro::Task<Either<DBFailure, bool>> JobDataAccess::canUpdateJobFromSynchronisation(DB_Job row) {
    // Only the row handed in is judged, without a read of the database. The sync status plays no
    // part, so a completed job is refused even after its upload, while "assigned" is allowed.
    const bool workedOn = row.jobLifecycleStatus == storedTextOf(JobLifecycleStatus::completed)
                          || row.jobLifecycleStatus == storedTextOf(JobLifecycleStatus::inProgress);
    co_return Right(!workedOn);
}

QCoro::Task<Either<DBFailure, Unit>> JobDataAccess::syncJobsFromStaging(
    std::int64_t erpInstanceId, SyncControlSchemaCompanion syncControl, std::int64_t userId) {
    const $JobStagingSchemaTable stagedJobs(database());
    const std::vector<DB_Job_Staging> staged = co_await stagedJobs.select(database(), QString());
    const std::vector<JobModel> live = co_await getJobs(erpInstanceId, userId);
    const $JobFileStagingSchemaTable stagedLinks(database());
    const std::vector<DB_Job_File_Staging> links =
        co_await stagedLinks.select(database(), QString());

    // Deleted rows are not live but keep their own start as well.
    const Either<DBFailure, std::vector<DB_Job>> rows =
        co_await getAllUserJobs(erpInstanceId, userId);
    QSet<std::int64_t> knownIds;
    for (const DB_Job& row : rows.right()) {
        knownIds.insert(row.id);
    }
    QHash<std::int64_t, const JobModel*> liveById;
    // insert replaces the value of a key that is already there. Walking backwards therefore leaves
    // the first row in reading order if an id should occur twice.
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
        // The map points into the list of live jobs, which is const and outlives the loop that
        // uses the pointers.
        liveById.insert(it->id, &*it);
    }
    std::vector<JobSchemaCompanion> jobs;
    jobs.reserve(staged.size());
    for (const DB_Job_Staging& row : staged) {
        // An id found in neither lookup is a new job, one only among the known ids is a deleted
        // row, and one in both is live.
        jobs.push_back(mergedJob(row, liveById.value(row.id, nullptr), knownIds.contains(row.id),
                                 erpInstanceId, userId));
    }
    std::vector<JobFileSchemaCompanion> activeLinks;
    activeLinks.reserve(links.size());
    for (const DB_Job_File_Staging& row : links) {
        activeLinks.push_back(activeLink(row, erpInstanceId));
    }
    std::optional<DBFailure> failure;
    try {
        IQueryExecutor::TransactionAction merge =
            [jobs = std::move(jobs), activeLinks = std::move(activeLinks),
             syncControl = std::move(syncControl)](IQueryExecutor& transaction) {
                // The captures are const in this lambda, so mergeJobs receives copies and the
                // captured lists stay whole.
                return mergeJobs(transaction, jobs, activeLinks, syncControl);
            };
        // Only the merge is inside the try block; the reads and the preparation above have
        // finished by then, which keeps the transaction to the writes.
        co_await database().transaction(std::move(merge));
    } catch (const std::exception& error) {
        failure = reportedFailure(QStringLiteral("Error syncing jobs from staging."), error);
    }
    if (failure) {
        co_return Left(std::move(*failure));
    }
    co_return Right();
}

}  // namespace tarnwell
