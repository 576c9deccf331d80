/*
 * Keeps the file table in step with the server and answers queries on it, using SQL put together
 * from the constants below. Arguments are bound by position, so each argument list must follow the
 * order of the question marks in its text. File rows enter through insertFileStaging,
 * syncFilesFromStaging merges them with status none, and saveDownloadFile later records how the
 * download went, which the status queries read back. Job lookups reach the files through active
 * job-file rows. Long id lists are split into chunks of kIdsPerQuery.
 */
#include "file_data_access.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/data/datasource/db/offline/sql_placeholders.h"
#include "core/data/datasource/db/offline/type_mapping.h"
#include "core/error/file_system_exception.h"
#include "core/utils/crash_reporter.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/data_synchronisation_management/data/business_data_access.h"

namespace tarnwell {

namespace {

// Well below SQLite's limit of bound parameters per statement.
constexpr size_t kIdsPerQuery = 500;

// Ends inside the open bracket: the caller adds the id placeholders and the closing bracket. The
// ERP instance and the status are bound before the ids.
const QString kErpInstanceAndStatus =
    QStringLiteral("\"erp_instance_id\" = ? AND \"download_status\" = ? AND \"id\" IN (");
// A file referenced by any job-file row, of whichever ERP instance, user or state.
const QString kUnreferenced = QStringLiteral(
    "\"erp_instance_id\" = ? AND NOT EXISTS (SELECT 1 FROM \"job_file_schema\" WHERE "
    "\"job_file_schema\".\"file_id\" = \"file_schema\".\"id\")");
// A file row appears once, however many users' rows link it to the job.
const QString kActiveForJob = QStringLiteral(
    "\"erp_instance_id\" = ? AND \"id\" IN (SELECT \"file_id\" FROM \"job_file_schema\" WHERE "
    "\"job_id\" = ? AND \"is_active\" = 1 AND \"erp_instance_id\" = ?) ORDER BY \"id\"");
// The same rows for a list of jobs, each with the job it belongs to: the ERP instance, the job
// ids in brackets, the ERP instance again.
const QString kActiveForJobsHead = QStringLiteral(
    "SELECT \"file_schema\".*, \"links\".\"job_id\" AS \"linked_job_id\" FROM (SELECT "
    "DISTINCT \"job_id\", \"file_id\" FROM \"job_file_schema\" WHERE \"erp_instance_id\" = ? "
    "AND \"is_active\" = 1 AND \"job_id\" IN (");
// The first bracket closes the "links" subquery, so a head with an id list must close that list
// itself. The question mark here is the last of the whole statement, which puts the second ERP
// instance id at the end of the arguments. DISTINCT in the heads folds several users' links to one
// file into one row.
const QString kActiveForJobsTail = QStringLiteral(
    ") AS \"links\" INNER JOIN \"file_schema\" ON \"file_schema\".\"erp_instance_id\" = ? AND "
    "\"file_schema\".\"id\" = \"links\".\"file_id\" ORDER BY \"links\".\"job_id\", "
    "\"file_schema\".\"id\"");
// The same rows for every job of the ERP instance: no list of ids, and no job rows read.
const QString kActiveForAllJobsHead = QStringLiteral(
    "SELECT \"file_schema\".*, \"links\".\"job_id\" AS \"linked_job_id\" FROM (SELECT "
    "DISTINCT \"job_id\", \"file_id\" FROM \"job_file_schema\" WHERE \"erp_instance_id\" = ? "
    "AND \"is_active\" = 1");
// An equal timestamp counts as a match, while a row whose timestamp is null never does, since an
// SQL comparison with null is not true.
const QString kDownloadedAtOrAfter = QStringLiteral(
    "\"erp_instance_id\" = ? AND \"id\" = ? AND \"download_status\" = ? AND "
    "\"file_timestamp\" >= ?");
// COALESCE keeps the stored value when null is bound, so this statement can set a path or a time
// but cannot clear one.
const QString kSaveDownload = QStringLiteral(
    "UPDATE \"file_schema\" SET \"download_status\" = ?, "
    "\"local_path\" = COALESCE(?, \"local_path\"), "
    "\"downloaded_on\" = COALESCE(?, \"downloaded_on\") "
    "WHERE \"erp_instance_id\" = ? AND \"id\" = ?");

// The arguments and placeholders of one query's share of the ids, from start on.
struct IdChunk {
    // The leading values first, then this chunk's ids, in the order the statement binds them.
    SqlArguments arguments;
    // Covers the ids only; the question marks of the leading values are already in the SQL text.
    QString placeholders;
};

// With 1200 ids and start 1000, end is min(1200, 1500) = 1200 and the chunk holds the last 200.
// The start must not lie beyond the end of the list, or the unsigned end - start would wrap; the
// callers' loops stop before that.
IdChunk idChunk(SqlArguments leading, const std::vector<std::int64_t>& ids, size_t start) {
    const size_t end = std::min(ids.size(), start + kIdsPerQuery);
    for (size_t i = start; i < end; ++i) {
        leading.emplace_back(ids[i]);
    }
    return {std::move(leading), sqlPlaceholders(end - start)};
}

// The live values of staged files: a known file gets exactly these columns back, so its local
// path, downloaded-on time and error stay and its status returns to none.
std::vector<FileSchemaCompanion> mergeValues(const std::vector<DB_File_Staging>& staged) {
    std::vector<FileSchemaCompanion> values;
    values.reserve(staged.size());
    for (const DB_File_Staging& row : staged) {
        FileSchemaCompanion value = FileSchemaCompanion::fromStaging(row);
        // Set explicitly so that the upsert overwrites the status of a known file too. The column
        // holds the integer positionOf gives, and the queries here bind a status in the same way.
        value.downloadStatus = std::int64_t{positionOf(FileDownloadStatus::none)};
        values.push_back(std::move(value));
    }
    return values;
}

// Must run on the executor of the open transaction, not on database(), so that the file rows and
// the sync-control value are kept or undone together. Both values are taken by value because the
// coroutine needs them across its awaits.
QCoro::Task<void> mergeFiles(IQueryExecutor& transaction, std::vector<FileSchemaCompanion> values,
                             std::optional<SyncControlSchemaCompanion> syncControl) {
    const TableDefinition& table = $FileSchemaTable::declaration();
    SqlBatch batch;
    for (const FileSchemaCompanion& value : values) {
        InsertValues columns = value.toInsertValues();
        // Each row is checked while the batch is still being built, so a row that is refused with
        // an exception stops the merge before any statement has run. The description is passed as
        // a function to spare building the text for each row.
        table.validateInsert(columns, [&value] { return value.toString(); });
        auto statement = table.upsertStatement(std::move(columns));
        batch.add(statement.first, std::move(statement.second));
    }
    co_await transaction.batch(std::move(batch));
    // Reached only when the batch went through, so the sync control never moves on without its
    // rows.
    if (syncControl) {
        co_await business_data_access::upsertSyncControl(transaction, std::move(*syncControl));
    }
}

// A failure of the merge or the staging insert, after the error went to the crash reporter.
DBFailure reportedFailure(const QString& message, const std::exception& error) {
    CrashReporter::recordException(error);
    return DBFailure(message, exceptionText(error));
}

// Rows of the job-file queries, each with the job it belongs to, added to their job's list.
// Where the rows are read: a pure function of the row.
void addFileRowByJob(FileRowsByJob& files, const SqlRow& row) {
    DB_File file = DB_File::read(row);
    const std::int64_t jobId = TypeMapping::required<std::int64_t>(
        row, QStringLiteral("linked_job_id"), &TypeMapping::readInteger);
    // The first row of a job creates its list, which is why a job without files has no entry. Rows
    // are appended as read, so the ORDER BY of the query leaves each list in file id order.
    files[jobId].push_back(std::move(file));
}

// The file rows of the query, grouped by their linked job as they are read. Each read fills a
// list of its own frame, which lives until the read has ended whoever waits for it.
QCoro::Task<FileRowsByJob> fileRowsByJob(IQueryExecutor& database, QString sql,
                                         SqlArguments arguments) {
    FileRowsByJob files;
    RowReader reader = [&files](const SqlRow& row) {
        addFileRowByJob(files, row);
    };
    co_await database.readRows(std::move(sql), std::move(arguments), std::move(reader));
    co_return files;
}

}  // namespace

FileDataAccess::FileDataAccess(std::shared_ptr<IQueryExecutor> database)
    : SyncDataAccess(std::move(database), DatasetName::file) {
}

QCoro::Task<std::vector<DB_File>> FileDataAccess::filesWithStatus(
    std::int64_t erpInstanceId, FileDownloadStatus status, std::vector<std::int64_t> fileIds) {
    const $FileSchemaTable table(database());
    std::vector<DB_File> result;
    // The chunks are read one after the other and their rows appended. An empty list runs no query
    // and gives an empty result. An id listed twice within one chunk gives one row, but in two
    // chunks, say at positions 0 and 600, it gives two.
    for (size_t start = 0; start < fileIds.size(); start += kIdsPerQuery) {
        IdChunk chunk = idChunk(
            {SqlValue(erpInstanceId), SqlValue(std::int64_t{positionOf(status)})}, fileIds, start);
        QString where = kErpInstanceAndStatus + chunk.placeholders + QLatin1Char(')');
        std::vector<DB_File> rows =
            co_await table.select(database(), std::move(where), std::move(chunk.arguments));
        std::move(rows.begin(), rows.end(), std::back_inserter(result));
    }
    co_return result;
}

QCoro::Task<std::vector<FileDownloadModel>> FileDataAccess::getDownloadedFiles(
    std::int64_t erpInstanceId, std::vector<std::int64_t> fileIds) {
    const std::vector<DB_File> rows =
        co_await filesWithStatus(erpInstanceId, FileDownloadStatus::downloaded, std::move(fileIds));
    std::vector<FileDownloadModel> downloaded;
    downloaded.reserve(rows.size());
    for (const DB_File& row : rows) {
        downloaded.push_back({row.id, QString(), row.downloadedOn});
    }
    co_return downloaded;
}

QCoro::Task<std::vector<std::int64_t>> FileDataAccess::getFailedDownloadFileIds(
    std::int64_t erpInstanceId, std::vector<std::int64_t> fileIds) {
    const std::vector<DB_File> rows = co_await filesWithStatus(
        erpInstanceId, FileDownloadStatus::downloadfailed, std::move(fileIds));
    std::vector<std::int64_t> ids;
    ids.reserve(rows.size());
    for (const DB_File& row : rows) {
        ids.push_back(row.id);
    }
    co_return ids;
}

QCoro::Task<void> FileDataAccess::saveDownloadFile(FileDownloadStatus status,
                                                   std::optional<DateTime> downloadedOn,
                                                   std::int64_t id,
                                                   std::optional<QString> localPath,
                                                   std::int64_t erpInstanceId) {
    // Follows the question marks of kSaveDownload, where the path comes before the time, unlike in
    // the parameter list.
    SqlArguments arguments{SqlValue(std::int64_t{positionOf(status)}),
                           TypeMapping::toSql(localPath), TypeMapping::toSql(downloadedOn),
                           SqlValue(erpInstanceId), SqlValue(id)};
    QString sql = kSaveDownload;
    co_await database().execute(std::move(sql), std::move(arguments));
}

QCoro::Task<Either<DBFailure, Unit>> FileDataAccess::syncFilesFromStaging(
    std::optional<SyncControlSchemaCompanion> syncControl) {
    const $FileStagingSchemaTable staging(database());
    // Read before the transaction starts and outside the try block, so a failed read is thrown.
    // The merge works on this snapshot; rows staged later are not part of it.
    const std::vector<DB_File_Staging> staged = co_await staging.select(database(), QString());
    // With nothing staged, a lone upsert needs no transaction. Without a sync-control value
    // either, the code goes on and runs the merge with an empty batch.
    if (staged.empty() && syncControl) {
        co_await business_data_access::upsertSyncControl(database(), std::move(*syncControl));
        co_return Right();
    }
    std::optional<DBFailure> failure;
    try {
        std::vector<FileSchemaCompanion> values = mergeValues(staged);
        // The lambda is no coroutine itself: it passes copies of its captures to mergeFiles, whose
        // frame then owns them. The running merge therefore does not depend on how long the lambda
        // lives.
        IQueryExecutor::TransactionAction merge = [values = std::move(values),
                                                   syncControl](IQueryExecutor& transaction) {
            return mergeFiles(transaction, values, syncControl);
        };
        co_await database().transaction(std::move(merge));
    } catch (const std::exception& error) {
        failure = reportedFailure(QStringLiteral("Error syncing files from staging."), error);
    }
    if (failure) {
        co_return Left(std::move(*failure));
    }
    co_return Right();
}

QCoro::Task<Either<DBFailure, Unit>> FileDataAccess::insertFileStaging(
    std::vector<FileStagingSchemaCompanion> values) {
    std::optional<DBFailure> failure;
    try {
        const $FileStagingSchemaTable staging(database());
        // Replacing swaps the whole row: columns the new value leaves out are not carried over
        // from the staged row, unlike in the upsert of the merge.
        co_await staging.insertAll(database(), values, InsertMode::insertOrReplace);
    } catch (const std::exception& error) {
        failure = reportedFailure(QStringLiteral("Error inserting staging file."), error);
    }
    if (failure) {
        co_return Left(std::move(*failure));
    }
    co_return Right();
}

QCoro::Task<void> FileDataAccess::upsertSyncControl(SyncControlSchemaCompanion values) {
    // Hands on the helper's task instead of awaiting it, so errors reach whoever awaits that task.
    return business_data_access::upsertSyncControl(database(), std::move(values));
}

QCoro::Task<void> FileDataAccess::clearStagingFileTable() {
    // The merge leaves the staged rows in place; without this call the next merge would read them
    // again.
    co_await business_data_access::clearTable(database(), $FileStagingSchemaTable::declaration());
}

QCoro::Task<std::optional<DateTime>> FileDataAccess::fileWasDownloadedOn(std::int64_t erpInstanceId,
                                                                         std::int64_t fileId,
                                                                         DateTime fileTimestamp) {
    SqlArguments arguments{SqlValue(erpInstanceId), SqlValue(fileId),
                           SqlValue(std::int64_t{positionOf(FileDownloadStatus::downloaded)}),
                           TypeMapping::toSql(fileTimestamp)};
    const $FileSchemaTable table(database());
    QString where = kDownloadedAtOrAfter;
    const std::vector<DB_File> rows =
        co_await table.select(database(), std::move(where), std::move(arguments));
    // Stays none when no row matches, whether the file is unknown, not downloaded or stored with
    // an older timestamp.
    std::optional<DateTime> downloadedOn;
    if (!rows.empty()) {
        downloadedOn = rows.front().downloadedOn;
    }
    co_return downloadedOn;
}

QCoro::Task<std::vector<DB_File>> FileDataAccess::getFilesByJobId(std::int64_t jobId) {
    const std::int64_t erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    // The ERP instance is bound twice, for the file row and for the link row, so a link of another
    // instance with the same job id does not count.
    SqlArguments arguments{SqlValue(erpInstanceId), SqlValue(jobId), SqlValue(erpInstanceId)};
    const $FileSchemaTable table(database());
    QString where = kActiveForJob;
    std::vector<DB_File> rows =
        co_await table.select(database(), std::move(where), std::move(arguments));
    co_return rows;
}

QCoro::Task<FileRowsByJob> FileDataAccess::getFilesByJobIds(std::vector<std::int64_t> jobIds) {
    // Read once before the first query, so all chunks ask for the same ERP instance.
    const std::int64_t erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    // A job listed twice would otherwise get its files twice from two chunks.
    std::ranges::sort(jobIds);
    // unique drops only neighbouring repeats, hence the sort: 7, 3, 7 becomes 3, 7, 7 and then 3,
    // 7.
    jobIds.erase(std::ranges::unique(jobIds).begin(), jobIds.end());
    // Every chunk is queued at once; the chunks hold other jobs, so their lists are joined.
    std::vector<QCoro::Task<FileRowsByJob>> queries;
    // 1200 different jobs give three queries, of 500, 500 and 200 ids; an empty list gives none.
    for (size_t start = 0; start < jobIds.size(); start += kIdsPerQuery) {
        IdChunk chunk = idChunk({SqlValue(erpInstanceId)}, jobIds, start);
        // Belongs to the question mark in kActiveForJobsTail, so it must come after the job ids.
        chunk.arguments.emplace_back(erpInstanceId);
        QString sql =
            kActiveForJobsHead + chunk.placeholders + QLatin1Char(')') + kActiveForJobsTail;
        queries.push_back(fileRowsByJob(database(), std::move(sql), std::move(chunk.arguments)));
    }
    FileRowsByJob files;
    for (QCoro::Task<FileRowsByJob>& query : queries) {
        FileRowsByJob chunkFiles = co_await std::move(query);
        // Inserting a hash replaces the value of a key that is already there and does not extend
        // its list. The join is therefore complete only because no job occurs in two chunks.
        files.insert(std::move(chunkFiles));
    }
    co_return files;
}

QCoro::Task<FileRowsByJob> FileDataAccess::getFilesOfAllJobs(std::int64_t erpInstanceId) {
    // This head has no id list to close, so the tail follows directly. Both question marks stand
    // for the ERP instance.
    QString sql = kActiveForAllJobsHead + kActiveForJobsTail;
    SqlArguments arguments{SqlValue(erpInstanceId), SqlValue(erpInstanceId)};
    FileRowsByJob files = co_await fileRowsByJob(database(), std::move(sql), std::move(arguments));
    co_return files;
}

QCoro::Task<std::vector<FileModel>> FileDataAccess::getUnreferencedFiles(
    std::int64_t erpInstanceId) {
    const $FileSchemaTable table(database());
    // A caller that needs these rows has to read them before deleteUnreferencedFiles, which
    // removes them by the same condition.
    QString where = kUnreferenced;
    SqlArguments arguments{SqlValue(erpInstanceId)};
    const std::vector<DB_File> rows =
        co_await table.select(database(), std::move(where), std::move(arguments));
    std::vector<FileModel> files;
    files.reserve(rows.size());
    for (const DB_File& row : rows) {
        files.push_back(assignFile(row));
    }
    co_return files;
}

QCoro::Task<void> FileDataAccess::deleteUnreferencedFiles(std::int64_t erpInstanceId) {
    // The condition is evaluated anew here, so the rows deleted are those read earlier only if no
    // file or job-file row changed in between.
    QString sql = QStringLiteral("DELETE FROM \"file_schema\" WHERE ") + kUnreferenced;
    SqlArguments arguments{SqlValue(erpInstanceId)};
    co_await database().execute(std::move(sql), std::move(arguments));
}

QCoro::Task<std::optional<QByteArray>> FileDataAccess::getFileForUploadAsync(QString path) {
    std::optional<QByteArray> content;
    // None means that there was no path; an existing file without content gives an empty byte
    // array instead.
    if (path.isEmpty()) {
        co_return content;
    }
    // Tested before opening, so that a folder gets a message of its own.
    if (QFileInfo(path).isDir()) {
        throw FileSystemException(QStringLiteral("Cannot read a folder as a file"), path);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileSystemException(QStringLiteral("Cannot open the file: ") + file.errorString(),
                                  path);
    }
    // Nothing is awaited in this method, so the whole file is read on the calling thread and held
    // in memory.
    content = file.readAll();
    // readAll cannot report a failure and just returns what it got, so the error state is checked
    // before a partial content could be returned.
    if (file.error() != QFileDevice::NoError) {
        throw FileSystemException(QStringLiteral("Cannot read the file: ") + file.errorString(),
                                  path);
    }
    co_return content;
}

}  // namespace tarnwell
