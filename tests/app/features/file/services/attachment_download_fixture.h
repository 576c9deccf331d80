#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>

#include "core/data/datasource/db/offline/dataset_seed.h"
#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/services/download/i_background_download_manager.h"
#include "core/utils/i_delay.h"
#include "core/utils/shared_preferences.h"
#include "dev_server_process.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/file/data/datasources/file_api_service.h"
#include "features/file/data/file_data_access.h"
#include "features/file/services/attachment_download_manager.h"
#include "features/file/services/file_download_manager.h"
#include "features/file/services/file_service.h"
#include "features/file/services/file_storage_manager.h"
#include "support/fake_crash_reporter.h"
#include "support/scoped_data_home.h"

namespace tarnwell::testing {

// Counts the passes; each pass's pause runs the test's hook and does not wait.
class PassCountingDelay final : public IDelay {
public:
    std::function<void(int pass)> onPass;
    int passes = 0;

    [[nodiscard]] QCoro::Task<void> wait(std::chrono::milliseconds) override {
        ++passes;
        if (onPass) {
            onPass(passes);
        }
        co_return;
    }
};

// The real pause, counted.
class CountedRealDelay final : public IDelay {
public:
    int passes = 0;

    [[nodiscard]] QCoro::Task<void> wait(std::chrono::milliseconds duration) override;
};

// Hands out tasks that end only when the test says so; an address that the real manager would
// refuse gets no task either.
class FakeBackgroundDownloadManager final : public IBackgroundDownloadManager {
public:
    std::shared_ptr<DownloadTask> add(QString address, QString path) override;

    // The tasks by the file id in their address ("…/files/<id>/…").
    std::map<std::int64_t, std::shared_ptr<DownloadTask>> tasks;

    void complete(std::int64_t fileId);
    void fail(std::int64_t fileId);
};

// The file service against one local server for the suite, on one database file, with the
// attachments below a fresh data folder. The device is registered to ERP instance 7 (code
// HVDC-PROD) as user 3; the server starts each test with its sample files 1001 to 1003.
class AttachmentDownloadTest : public TableTest {
public:
    static constexpr std::int64_t kErpInstance = 7;
    static constexpr std::int64_t kUser = 3;
    static inline const QString kErpInstanceCode = QStringLiteral("HVDC-PROD");
    static inline const QString kRegistrationCode = QStringLiteral("REG-HVDC-PROD-any-acco");
    static inline const std::string kFileInfoPath = "/api/HVDC-PROD/file-info";
    static inline const std::string kFilesPath = "/api/HVDC-PROD/files";
    static inline const std::string kDownloadedPath = "/api/HVDC-PROD/downloaded-files";

    static inline std::unique_ptr<DevServerProcess> server;

    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;
    // The server's sample files and no faults, no file or sync rows, no attachments on disk.
    void startAfresh();

    // A service whose downloads go through the given manager and whose pauses through the delay.
    std::shared_ptr<FileService> service(std::shared_ptr<IBackgroundDownloadManager> downloads,
                                         std::shared_ptr<IDelay> delay);

    QString attachments() const;
    // "id|status|path below the attachments folder|downloaded" of every file row, by id.
    static QStringList fileRows();
    // "last sync seconds" of the file dataset's sync-control rows.
    static QStringList syncRows();
    static void deleteSyncRows();
    // The requests the server saw of one path since the last clearRequests.
    static int requestsOf(const std::string& path);
    // The reported files' ids, in the order reported.
    static std::vector<std::int64_t> reportedIds();
    // The sample object's bytes, by its file name in the server's data folder.
    static QByteArray objectBytes(const std::string& name);
    static void setReadiness(std::int64_t id, const char* readiness, int readyAfterAsks = 0);
    static void changeFile(const nlohmann::ordered_json& file);

    QTemporaryDir settings_;
    ScopedDataHome data_;
    FakeCrashReporter crashReporter_;
    std::shared_ptr<FakeTokenUseCase> tokens_ = std::make_shared<FakeTokenUseCase>();
    std::shared_ptr<FileDataAccess> fileDataAccess_ = std::make_shared<FileDataAccess>(sharedDb());
    std::shared_ptr<FileStorageManager> storage_ = std::make_shared<FileStorageManager>();
};

}  // namespace tarnwell::testing
