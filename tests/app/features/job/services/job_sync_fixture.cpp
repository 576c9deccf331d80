/*
 * Runs the job, file and form services against a local development server and a test database, and
 * gives tests helpers to set up either side and read it back. The suite starts one server process;
 * SetUp opens the settings, builds the services and calls startAfresh, which brings server and
 * database to a known state. Tests then feed the server through serveJobs or write local rows and
 * media, run the service, and compare rows, ids or logged requests as plain strings and JSON. The
 * server, the token and the fixed clock are shared by the pieces, so their order of creation
 * matters.
 */
#include "job_sync_fixture.h"

#include <QDir>
#include <QFile>

#include "core/config/map_constants.h"
#include "core/data/datasource/db/offline/dataset_seed.h"
#include "core/services/s3/s3_client_factory.h"
#include "core/utils/service_locator.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/file/data/datasources/file_api_service.h"
#include "features/file/services/capture_file_upload_manager.h"
#include "features/file/services/file_upload_manager.h"
#include "features/form/data/form_definition_access.h"
#include "features/form/data/form_history_data_access.h"
#include "features/form/domain/form_engine_manager.h"
#include "service_locator_functions.h"

namespace tarnwell::testing {

namespace {

using OrderedJson = nlohmann::ordered_json;

// JWT segments use the URL alphabet of base64 without padding, so the two options go together:
// plain base64 could put '+', '/' or '=' into the token.
std::string base64Url(const std::string& text) {
    return QByteArray::fromStdString(text)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

// A bearer the server reads the account from.
QString accountToken(const std::string& oid) {
    // The token has the usual three segments, but the last is a fixed word and not a computed
    // signature. What ties it to the account is the oid claim, which must equal the oid that
    // serveJobs puts in its scenario.
    const OrderedJson header{{"typ", "JWT"}, {"alg", "RS256"}};
    const OrderedJson claims{{"oid", oid}};
    return QString::fromStdString(base64Url(header.dump()) + "." + base64Url(claims.dump())
                                  + ".signature");
}

}  // namespace

// The base suite is set up before the server starts, and TearDownTestSuite undoes the two in
// reverse. The process is shared by the tests of the suite, which is why startAfresh has to reset
// it for each one.
void JobSyncTest::SetUpTestSuite() {
    TableTest::SetUpTestSuite();
    server = std::make_unique<DevServerProcess>();
    server->start();
}

void JobSyncTest::TearDownTestSuite() {
    server.reset();
    TableTest::TearDownTestSuite();
}

void JobSyncTest::SetUp() {
    ASSERT_TRUE(settings_.isValid());
    ASSERT_TRUE(data_.isValid());
    // The preferences are loaded from a temporary folder before the registration store is opened,
    // and startAfresh writes the registration into them afterwards.
    SharedPreferences::instance().load(settings_.path());
    RegistrationLocalStorage::openStore();
    // The form service turns answers with a forms engine from the locator.
    injectDynamicFormServiceLocator();
    MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));

    tokens_->token = accountToken(kAccountOid);
    // Must exist before buildServices, which passes it to the job service. Built later, the job
    // service would hold a null form service.
    formService_ = std::make_shared<FormService>(
        std::make_shared<FormDefinitionAccess>(sharedDb()),
        std::make_shared<FormHistoryDataAccess>(),
        std::make_shared<AdhocFormBusinessDataAccess>(sharedDb()), sharedDb());
    buildServices(network::RequestTimeouts::fromBuildSettings());
    startAfresh();
}

// Can be called again within a test to change the time limits. It replaces the file and job
// services, while the data accesses, storage, token and form service stay, so stored rows and
// media remain in reach.
void JobSyncTest::buildServices(network::RequestTimeouts timeouts) {
    const QString apiBase = server->baseUrl() + QStringLiteral("/api/");
    // The object store is the same local server as the API and gets the same limits, so a short
    // timeout applies to media uploads as well as to job requests.
    auto uploads = std::make_shared<FileUploadManager>(
        std::make_shared<S3ClientFactory>(QUrl(server->baseUrl()), timeouts));
    fileService_ = std::make_shared<FileService>(
        fileDataAccess_, nullptr,
        std::make_shared<FileApiService>(
            std::make_shared<RestApi<int>>(tokens_, apiBase, timeouts)),
        nullptr, std::make_shared<CaptureFileUploadManager>(fileDataAccess_, uploads));
    // The clock is passed to the job API here and to the job service below; the job store got the
    // same one in its initializer. Leaving one on real time would make request bodies and rows
    // differ from run to run.
    auto jobApi = std::make_shared<JobApiService>(
        std::make_shared<RestApi<int>>(tokens_, apiBase, timeouts), [] { return kNow; });
    service_ = std::make_shared<JobService>(jobDataAccess_, fileDataAccess_, storage_, fileService_,
                                            std::make_shared<JobMapLayerViewModel>(),
                                            std::make_shared<RecordingAnalyticsService>(),
                                            formService_, jobApi, [] { return kNow; });
}

void JobSyncTest::startAfresh() {
    SharedPreferences& preferences = SharedPreferences::instance();
    preferences.setInt(RegistrationLocalStorage::kErpInstanceId, kErpInstance);
    preferences.setInt(RegistrationLocalStorage::kUserId, kUser);
    preferences.setString(RegistrationLocalStorage::kRegistrationCode, kRegistrationCode);
    preferences.setString(RegistrationLocalStorage::kErpInstanceCode, kErpInstanceCode);
    server->reset();
    // The object store has a reset of its own, called in addition to the server's, so photos of an
    // earlier test are not found by this one.
    server->admin("POST", "/admin/objects/reset");
    // Staging tables are emptied along with the live ones, so rows left from an earlier download
    // cannot mix with the next.
    for (const char* table :
         {"job_schema", "job_staging_schema", "job_file_schema", "job_file_staging_schema",
          "file_schema", "file_staging_schema", "form_schema", "staging_form_schema",
          "form_history_schema", "job_form_part_schema", "sync_control_schema"}) {
        empty(QString::fromLatin1(table));
    }
    finish(DatasetSeed::populateAppFeatureTable(db()));
    // The engines sit in a static manager and outlive a test's views. Clearing them keeps a part
    // in the next test from meeting an engine that still holds old answers.
    FormEngineManager::clearAll();
    crashReporter_.reports.clear();
    // Comes last, so a test's request log starts empty after the resets above.
    server->clearRequests();
}

// Engines go before the locator that supplied them, and the registration store closes before the
// preferences beneath it are unloaded, the reverse of SetUp.
void JobSyncTest::TearDown() {
    FormEngineManager::clearAll();
    sl().reset();
    RegistrationLocalStorage::closeStore();
    SharedPreferences::instance().unload();
}

void JobSyncTest::serveJobs(const OrderedJson& jobs, int pageSize) {
    // Braces around one job make the job itself, not a list.
    const OrderedJson list = jobs.is_array() ? jobs : OrderedJson::array({jobs});
    const OrderedJson scenario{
        {"pageSize", pageSize},
        {"accounts",
         OrderedJson::array(
             {{{"erpInstanceCode", "HVDC-PROD"}, {"oid", kAccountOid}, {"jobs", list}}})}};
    // Replaces the scenario and then empties the request log. A test that wants to look at earlier
    // requests must read them before it serves new jobs.
    server->admin("PUT", "/admin/jobs", scenario);
    server->clearRequests();
}

// Given fields are laid over the id and status in their own order: id 70 with the code HV-0070
// gives id, jobStatus, code. A field that repeats jobStatus replaces the value in place, and
// without fields the loop adds nothing.
OrderedJson JobSyncTest::serverJob(std::int64_t id, const char* status, OrderedJson fields) {
    OrderedJson job{{"id", id}, {"jobStatus", status}};
    for (const auto& [key, value] : fields.items()) {
        job[key] = value;
    }
    return job;
}

// The job's id doubles as its form_id. The sync status is bound before the lifecycle, the other
// way round from the parameters, and the literals 7 and 3 must match kErpInstance and kUser.
void JobSyncTest::insertLocalJob(std::int64_t id, const char* lifecycle, const char* sync) {
    finish(db().execute(
        QStringLiteral("INSERT INTO job_schema (erp_instance_id, id, code, user_id, form_id, "
                       "title, details, job_sync_status, job_lifecycle_status, assigned_date, "
                       "long, lat) VALUES (7, ?, 'LOCAL', 3, ?, 'Local job', '', ?, ?, 0, 174.5, "
                       "-36.5)"),
        {SqlValue(id), SqlValue(id), SqlValue(QString::fromLatin1(sync)),
         SqlValue(QString::fromLatin1(lifecycle))}));
}

// Turns rows into text so that a test can compare the whole table in one line, as in
// "70|completed|Pending sync". The ordering by id keeps the comparison stable.
QStringList JobSyncTest::jobRows() {
    QStringList rows;
    for (const SqlRow& row :
         select(QStringLiteral("SELECT id, job_lifecycle_status, job_sync_status FROM job_schema "
                               "ORDER BY id"))) {
        rows << QStringLiteral("%1|%2|%3")
                    .arg(*row.integer(QStringLiteral("id")))
                    .arg(*row.text(QStringLiteral("job_lifecycle_status")))
                    .arg(*row.text(QStringLiteral("job_sync_status")));
    }
    return rows;
}

// Reads the live link table and not its staging twin. It does not filter on is_active, so a link
// switched off but still stored would be listed too.
QStringList JobSyncTest::linkRows() {
    QStringList rows;
    for (const SqlRow& row : select(QStringLiteral(
             "SELECT job_id, file_id FROM job_file_schema ORDER BY job_id, file_id"))) {
        rows << QStringLiteral("%1:%2")
                    .arg(*row.integer(QStringLiteral("job_id")))
                    .arg(*row.integer(QStringLiteral("file_id")));
    }
    return rows;
}

QStringList JobSyncTest::fileIds() {
    QStringList ids;
    for (const SqlRow& row : select(QStringLiteral("SELECT id FROM file_schema ORDER BY id"))) {
        ids << QString::number(*row.integer(QStringLiteral("id")));
    }
    return ids;
}

// The dataset's id is found by its display name through the join. A stored date of zero gives "0",
// which differs from the "-" of no row, so a test can tell a reset sync from one that has not run.
QString JobSyncTest::lastSyncSeconds() {
    const SqlRows rows = select(QStringLiteral(
        "SELECT s.last_sync_date AS seconds FROM sync_control_schema s JOIN dataset_schema d ON "
        "d.id = s.dataset_id WHERE d.display_name = 'Job' AND s.erp_instance_id = 7 AND s.user_id "
        "= 3"));
    return rows.empty() ? QStringLiteral("-")
                        : QString::number(*rows.front().integer(QStringLiteral("seconds")));
}

std::vector<OrderedJson> JobSyncTest::requestsTo(const std::string& path) {
    std::vector<OrderedJson> found;
    for (const OrderedJson& request : server->requests()) {
        if (request.value("path", std::string()) == path) {
            found.push_back(request);
        }
    }
    return found;
}

// Keeps what follows the first '?' of the target, so a target ending in "?a=1" gives "a=1". A
// request without a query still adds an empty string, which keeps the list as long as the number
// of requests.
std::vector<std::string> JobSyncTest::jobQueries() {
    std::vector<std::string> queries;
    for (const OrderedJson& request : requestsTo(kJobsPath)) {
        const std::string target = request["target"];
        const auto mark = target.find('?');
        queries.push_back(mark == std::string::npos ? "" : target.substr(mark + 1));
    }
    return queries;
}

QString JobSyncTest::mediaFolder(std::int64_t jobId) {
    // The storage manager is shared with the job service and works for one instance and user at a
    // time, so it is switched before the folder is asked for.
    storage_->switchInstance(kErpInstanceCode, kUser);
    return finish(storage_->getMediaFolder(QString::number(jobId)));
}

QString JobSyncTest::writeMedia(std::int64_t jobId, const QString& name, const QByteArray& bytes) {
    const QString folder = mediaFolder(jobId);
    EXPECT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QLatin1Char('/') + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The file is closed and flushed as the function returns, so the bytes are on disk before the
    // caller uses the path.
    return file.fileName();
}

// The path goes into the JSON text as it is, without escaping, so it must not contain quotes or
// backslashes.
QString JobSyncTest::fileAnswer(const QString& path) {
    return QStringLiteral(R"({"path":"%1","createdDate":"2026-12-16T09:00:00.000Z"})").arg(path);
}

// Builds the object piece by piece and closes the brace at the end. Empty bytes give
// {"site_name":"Pump 4"}; otherwise the photo is written to disk first and a photos list with its
// path is added.
QString JobSyncTest::primaryAnswersWith(std::int64_t jobId, const QByteArray& photo) {
    QString answers = QStringLiteral(R"({"site_name":"Pump 4")");
    if (!photo.isEmpty()) {
        const QString path = writeMedia(jobId, QStringLiteral("photo_1.jpg"), photo);
        answers += QStringLiteral(R"(,"photos":[%1])").arg(fileAnswer(path));
    }
    return answers + QLatin1Char('}');
}

// A shortcut past the form views and the completion use case: the answers are saved first, then
// the job row is completed in the store. A failed ASSERT leaves just this helper, so the calling
// test carries on with an uncompleted job.
void JobSyncTest::completeWith(std::int64_t jobId, std::int64_t formId, const QString& answers) {
    ASSERT_TRUE(finish(formService_->saveForm(formId, 0, jobId, answers)).isRight());
    finish(jobDataAccess_->completeJob(jobId));
}

}  // namespace tarnwell::testing
