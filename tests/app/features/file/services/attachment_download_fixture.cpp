/*
 * Runs the file service against a local server process and a test database, with downloads and
 * pauses supplied by the test. The server is started once for the suite and must be up before
 * SetUp, because startAfresh posts to its admin paths. A test builds its service through
 * service(), drives the downloads by file id, and then compares what the database, the server's
 * request log and the reported files show. The row helpers return plain strings, so a whole
 * outcome can be checked in one comparison.
 */
#include "attachment_download_fixture.h"

#include <QCoroTimer>
#include <QDir>
#include <QRegularExpression>

namespace tarnwell::testing {

QCoro::Task<void> CountedRealDelay::wait(std::chrono::milliseconds duration) {
    // Counted before the suspension, so a pass that is still waiting is already included. sleepFor
    // suspends the coroutine and not the thread, so an event loop has to run for it to resume.
    ++passes;
    co_await QCoro::sleepFor(duration);
}

std::shared_ptr<DownloadTask> FakeBackgroundDownloadManager::add(QString address, QString path) {
    static const QRegularExpression fileId(QStringLiteral("/files/(\\d+)/"));
    // Refused addresses leave no entry in `tasks`. The prefix also matches https.
    if (!address.startsWith(QLatin1String("http"))) {
        return nullptr;
    }
    // Matching comes before the address is moved into the task; the match keeps its own copy of
    // the text, so captured() still works afterwards.
    const QRegularExpressionMatch match = fileId.match(address);
    auto task = std::make_shared<DownloadTask>(std::move(address), std::move(path));
    // An address containing /files/1001/ is stored under 1001. One without such a part is stored
    // under 0, since empty text converts to 0. Adding the same id again replaces the entry, so
    // complete() and fail() then act on the newer task.
    tasks[match.captured(1).toLongLong()] = task;
    return task;
}

void FakeBackgroundDownloadManager::complete(std::int64_t fileId) {
    // Goes through running and full progress before completed, so listeners see a sequence and not
    // a single jump. at() throws if no task was added for the id.
    tasks.at(fileId)->setStatus(DownloadTaskStatus::running);
    tasks.at(fileId)->setProgress(1.0);
    tasks.at(fileId)->setStatus(DownloadTaskStatus::completed);
}

void FakeBackgroundDownloadManager::fail(std::int64_t fileId) {
    tasks.at(fileId)->setStatus(DownloadTaskStatus::failed);
}

void AttachmentDownloadTest::SetUpTestSuite() {
    // The base suite is set up first and torn down last, so the server lives entirely within it.
    TableTest::SetUpTestSuite();
    server = std::make_unique<DevServerProcess>();
    server->start();
}

void AttachmentDownloadTest::TearDownTestSuite() {
    // Destroys the process object; server->reset() in startAfresh is a different call, made on the
    // running server.
    server.reset();
    TableTest::TearDownTestSuite();
}

void AttachmentDownloadTest::SetUp() {
    // A failed assertion returns from SetUp and keeps the test body from running, but TearDown
    // still runs.
    ASSERT_TRUE(settings_.isValid());
    ASSERT_TRUE(data_.isValid());
    SharedPreferences& preferences = SharedPreferences::instance();
    // Loads from this test's own temporary folder before the setters write the registration, so
    // nothing carries over from another test's settings.
    preferences.load(settings_.path());
    preferences.setInt(RegistrationLocalStorage::kErpInstanceId, kErpInstance);
    preferences.setInt(RegistrationLocalStorage::kUserId, kUser);
    preferences.setString(RegistrationLocalStorage::kRegistrationCode, kRegistrationCode);
    preferences.setString(RegistrationLocalStorage::kErpInstanceCode, kErpInstanceCode);
    RegistrationLocalStorage::openStore();
    startAfresh();
}

void AttachmentDownloadTest::startAfresh() {
    // Clears server, tables and disk together, since leftovers in one would contradict the others.
    // A test can also call this midway to begin again.
    server->reset();
    server->admin("POST", "/admin/files/reset");
    server->admin("POST", "/admin/objects/reset");
    for (const char* table : {"sync_control_schema", "file_schema", "file_staging_schema"}) {
        empty(QString::fromLatin1(table));
    }
    finish(DatasetSeed::populateAppFeatureTable(db()));
    QDir(attachments()).removeRecursively();
}

void AttachmentDownloadTest::TearDown() {
    // Undoes SetUp in reverse: the store closes before the preferences are unloaded.
    RegistrationLocalStorage::closeStore();
    SharedPreferences::instance().unload();
}

std::shared_ptr<FileService> AttachmentDownloadTest::service(
    std::shared_ptr<IBackgroundDownloadManager> downloads, std::shared_ptr<IDelay> delay) {
    // The request paths the tests count, such as kFilesPath, begin with the /api/ added here.
    auto restApi =
        std::make_shared<RestApi<int>>(tokens_, server->baseUrl() + QStringLiteral("/api/"));
    // The attachment manager and the service share one data access object. The caller keeps its
    // own pointer to the fake manager and can drive its tasks after handing it over.
    auto attachments = std::make_shared<AttachmentDownloadManager>(
        std::make_shared<FileDownloadManager>(std::move(downloads)), fileDataAccess_, storage_);
    return std::make_shared<FileService>(fileDataAccess_, std::move(attachments),
                                         std::make_shared<FileApiService>(std::move(restApi)),
                                         std::move(delay));
}

QString AttachmentDownloadTest::attachments() const {
    return FileStorageManager::attachmentsFolder(Platform::current(), kErpInstanceCode);
}

QStringList AttachmentDownloadTest::fileRows() {
    // The trailing slash makes the cut leave a relative path and keeps a sibling folder whose name
    // merely starts the same from matching.
    const QString folder =
        FileStorageManager::attachmentsFolder(Platform::current(), kErpInstanceCode)
        + QLatin1Char('/');
    QStringList rows;
    // The 7 repeats kErpInstance, so the two must change together.
    for (const SqlRow& row : select(QStringLiteral(
             "SELECT id, download_status, local_path, downloaded_on FROM file_schema WHERE "
             "erp_instance_id = 7 ORDER BY id"))) {
        QString path = row.text(QStringLiteral("local_path")).value_or(QStringLiteral("-"));
        if (path.startsWith(folder)) {
            path = path.mid(folder.size());
        }
        // A finished file might read "1001|7|plan.pdf|on". The download time is reduced to "on" or
        // "-" because its value differs from run to run. The id and status are dereferenced
        // unchecked and so must not be null.
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(*row.integer(QStringLiteral("id")))
                    .arg(*row.integer(QStringLiteral("download_status")))
                    .arg(path)
                    .arg(row.integer(QStringLiteral("downloaded_on")) ? QStringLiteral("on")
                                                                      : QStringLiteral("-"));
    }
    return rows;
}

QStringList AttachmentDownloadTest::syncRows() {
    QStringList rows;
    // The 7 and 3 repeat kErpInstance and kUser. The inner join drops sync rows whose dataset does
    // not exist.
    for (const SqlRow& row : select(QStringLiteral(
             "SELECT s.last_sync_date AS seconds FROM sync_control_schema s JOIN dataset_schema d "
             "ON d.id = s.dataset_id WHERE s.erp_instance_id = 7 AND s.user_id = 3 ORDER BY "
             "s.id"))) {
        rows << QString::number(*row.integer(QStringLiteral("seconds")));
    }
    return rows;
}

void AttachmentDownloadTest::deleteSyncRows() {
    empty(QStringLiteral("sync_control_schema"));
}

int AttachmentDownloadTest::requestsOf(const std::string& path) {
    int count = 0;
    for (const auto& request : server->requests()) {
        // The path must match exactly; an entry without one counts as empty text and does not stop
        // the count.
        count += request.value("path", std::string()) == path ? 1 : 0;
    }
    return count;
}

std::vector<std::int64_t> AttachmentDownloadTest::reportedIds() {
    std::vector<std::int64_t> ids;
    for (const auto& file :
         server->admin("GET", "/admin/files/HVDC-PROD/downloaded", nullptr, 200)) {
        // Duplicates are kept, so a file reported twice appears twice.
        ids.push_back(file["Id"].get<std::int64_t>());
    }
    return ids;
}

QByteArray AttachmentDownloadTest::objectBytes(const std::string& name) {
    QFile file(QStringLiteral(TARNWELL_DEVSERVER_DATA_DIR "/objects/")
               + QString::fromStdString(name));
    // A file that cannot be opened gives an empty array and no error, so a misspelt name shows up
    // only in the test's comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void AttachmentDownloadTest::setReadiness(std::int64_t id, const char* readiness,
                                          int readyAfterAsks) {
    server->admin("POST", "/admin/files/HVDC-PROD/" + std::to_string(id) + "/readiness",
                  {{"readiness", readiness}, {"readyAfterAsks", readyAfterAsks}});
}

void AttachmentDownloadTest::changeFile(const nlohmann::ordered_json& file) {
    server->admin("POST", "/admin/files/HVDC-PROD/records", file);
}

}  // namespace tarnwell::testing
