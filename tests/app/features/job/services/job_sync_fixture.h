#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "dev_server_process.h"
#include "features/authentication/support/recording_analytics_service.h"
#include "features/file/data/file_data_access.h"
#include "features/file/services/file_service.h"
#include "features/file/services/file_storage_manager.h"
#include "features/form/services/form_service.h"
#include "features/job/data/datasources/job_api_service.h"
#include "features/job/data/job_data_access.h"
#include "features/job/services/job_service.h"
#include "features/map/domain/job_map_layer_view_model.h"
#include "network/request_timeouts.h"
#include "support/fake_crash_reporter.h"
#include "support/scoped_data_home.h"

namespace tarnwell::testing {

// The job service with every real collaborator, against one local server for the suite and one
// database file. The device is registered to ERP instance 7 (code HVDC-PROD) as user 3 of the
// server's sample account; each test starts with the server's sample jobs, an empty object
// store and no job, form, file or sync rows. Every clock stands at kNow.
class JobSyncTest : public TableTest {
public:
    static constexpr std::int64_t kErpInstance = 7;
    static constexpr std::int64_t kUser = 3;
    static inline const QString kErpInstanceCode = QStringLiteral("HVDC-PROD");
    static inline const std::string kAccountOid = "3c9e1b7a-5f24-4d8c-a06e-8b2f4d7c1e93";
    static inline const QString kRegistrationCode = QStringLiteral("REG-HVDC-PROD-3c9e1b7a");
    static inline const std::string kJobsPath = "/api/HVDC-PROD/jobs";
    static inline const std::string kJobPath = "/api/HVDC-PROD/job";
    static inline const std::string kBucket = "harrowgate-field-media";
    static inline const DateTime kNow = DateTime::utc(2026, 12, 16, 9, 30, 15, 250);
    static inline const QByteArray kPhotoBytes = QByteArray("\xFF\xD8\xFF photo of the pump", 22);

    static inline std::unique_ptr<DevServerProcess> server;

    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;
    // The server's sample jobs, no faults, no rows, no reports: the state each test begins in.
    void startAfresh();
    // The file and job services anew, their requests held to these limits.
    void buildServices(network::RequestTimeouts timeouts);

    // The server's jobs become these (the scenario form of the server's jobs.json), paged by
    // pageSize.
    static void serveJobs(const nlohmann::ordered_json& jobs, int pageSize = 50);
    // A server job record of the scenario with the fields given over the server's defaults.
    static nlohmann::ordered_json serverJob(std::int64_t id, const char* status = "assigned",
                                            nlohmann::ordered_json fields = {});
    // A local job row of the registered account.
    static void insertLocalJob(std::int64_t id, const char* lifecycle,
                               const char* sync = "unSynced");
    // "id|lifecycle|sync" of every job row, by id.
    static QStringList jobRows();
    // "job:file" of every live link, and the ids of the file rows.
    static QStringList linkRows();
    static QStringList fileIds();
    // The job dataset's last sync date in seconds, "-" when none.
    static QString lastSyncSeconds();
    // The requests of the server's log whose path is the given one, in order.
    static std::vector<nlohmann::ordered_json> requestsTo(const std::string& path);
    // The query text of each GET of the job pages.
    static std::vector<std::string> jobQueries();

    QString mediaFolder(std::int64_t jobId);
    // Writes the bytes into the job's media folder; gives the file's path.
    QString writeMedia(std::int64_t jobId, const QString& name, const QByteArray& bytes);
    // A stored answer of one file.
    static QString fileAnswer(const QString& path);
    // Answers of the primary part: a text, and the photo "photo_1.jpg" of these bytes in the
    // job's media folder unless they are empty.
    QString primaryAnswersWith(std::int64_t jobId, const QByteArray& photo);
    // Saves the answers as the job's primary part and completes the job.
    void completeWith(std::int64_t jobId, std::int64_t formId, const QString& answers);

    QTemporaryDir settings_;
    ScopedDataHome data_;
    FakeCrashReporter crashReporter_;
    std::shared_ptr<FakeTokenUseCase> tokens_ = std::make_shared<FakeTokenUseCase>();
    std::shared_ptr<JobDataAccess> jobDataAccess_ =
        std::make_shared<JobDataAccess>(sharedDb(), [] { return kNow; });
    std::shared_ptr<FileDataAccess> fileDataAccess_ = std::make_shared<FileDataAccess>(sharedDb());
    std::shared_ptr<FileStorageManager> storage_ = std::make_shared<FileStorageManager>();
    std::shared_ptr<FormService> formService_;
    std::shared_ptr<FileService> fileService_;
    std::shared_ptr<JobService> service_;
};

}  // namespace tarnwell::testing
