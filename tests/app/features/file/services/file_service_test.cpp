// The file service on a real encrypted file and real folders: a job's files, the clean-up of
// unreferenced attachments, and the feature's registrations.
#include "features/file/services/file_service.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/services/download/i_background_download_manager.h"
#include "core/utils/dot_env.h"
#include "core/utils/service_locator.h"
#include "features/authentication/domain/usecases/get_authenticated_token_use_case.h"
#include "features/file/data/datasources/file_api_service.h"
#include "features/file/data/file_data_access.h"
#include "features/file/services/attachment_download_manager.h"
#include "features/file/services/file_download_manager.h"
#include "features/file/services/file_storage_manager.h"
#include "service_locator_functions.h"
#include "support/scoped_data_home.h"
#include "support/stored_registration.h"

namespace tarnwell::testing {

namespace file_service_cases {

// Checks the file service against a real database and a temporary data folder. The fixture
// registers one instance and user, and the rows and folders the tests build use the same ids and
// code, because the clean-up compares stored paths with that instance's attachments folder. Rows
// are written with plain SQL, so states such as a row without a path or a path outside the folder
// can be set up directly. The last test uses the service locator instead and needs it empty at the
// start.
constexpr std::int64_t kInstance = 7;
// Stands for a second registration whose rows and files the clean-up must leave alone.
constexpr std::int64_t kOtherInstance = 8;

// Makes the parent folders as well, so tests can name deep paths directly. A failed assertion
// leaves only this function; the calling test goes on.
void touch(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

class FileServiceTest : public TableTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(registration_.isValid());
        ASSERT_TRUE(data_.isValid());
        // The links are emptied before the file rows they point to.
        for (const char* table : {"job_file_schema", "file_schema"}) {
            empty(QString::fromLatin1(table));
        }
        // User 3 must exist, as every link below is written for that user.
        insertUsers(db(), {3});
    }
    // The locator is shared by the whole process, so what one test registers would otherwise still
    // be there for the next.
    void TearDown() override { sl().reset(); }

    QString attachments() const {
        return data_.path() + QStringLiteral("/Orvale/HVDC/attachments");
    }

    static void addFile(std::int64_t erpInstanceId, std::int64_t id, const QString& name,
                        std::optional<QString> localPath) {
        // Every row is stored with status 7, which the service reads back as downloaded, even when
        // there is no local path. A missing path is stored as NULL, not as empty text.
        finish(db().execute(
            QStringLiteral("INSERT INTO file_schema (erp_instance_id, id, name, file_size, "
                           "content_type, file_timestamp, download_status, local_path) VALUES "
                           "(?, ?, ?, 4, 'application/pdf', 500, 7, ?)"),
            {SqlValue(erpInstanceId), SqlValue(id), SqlValue(name),
             localPath ? SqlValue(*localPath) : SqlValue()}));
    }
    // Links always belong to instance 7 and user 3, so a file of another instance cannot be linked
    // with this helper.
    static void link(std::int64_t fileId, std::int64_t jobId, bool active = true) {
        finish(db().execute(
            QStringLiteral("INSERT INTO job_file_schema (erp_instance_id, job_id, user_id, "
                           "file_id, is_active) VALUES (7, ?, 3, ?, ?)"),
            {SqlValue(jobId), SqlValue(fileId), SqlValue(std::int64_t{active ? 1 : 0})}));
    }
    // The instance is part of each key because the same file id can occur in two instances: "7/1"
    // and "8/1" are different rows.
    static QStringList fileIds() {
        QStringList ids;
        for (const SqlRow& row : select(QStringLiteral(
                 "SELECT erp_instance_id || '/' || id AS key FROM file_schema ORDER BY "
                 "erp_instance_id, id"))) {
            ids << *row.text(QStringLiteral("key"));
        }
        return ids;
    }

    // The code HVDC must match the folder in attachments(), and the numbers must match the
    // instance and user in link().
    StoredRegistration registration_{kInstance, 3, QStringLiteral("HVDC")};
    ScopedDataHome data_;
    FileService service_{std::make_shared<FileDataAccess>(sharedDb())};
};

TEST_F(FileServiceTest, AJobsFilesComeAsFileModels) {
    addFile(kInstance, 1, QStringLiteral("plan.pdf"), QStringLiteral("/att/plan.pdf"));
    addFile(kInstance, 2, QStringLiteral("old.pdf"), std::nullopt);
    link(1, 100);
    // File 2 is tied to the same job by an inactive link, so it must not show up among the job's
    // files.
    link(2, 100, false);
    const std::vector<FileModel> files = finish(service_.getJobFiles(100));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].id, 1);
    EXPECT_EQ(files[0].fileName, "plan.pdf");
    EXPECT_EQ(files[0].downloadStatus, FileDownloadStatus::downloaded);
    EXPECT_EQ(files[0].localPath, "/att/plan.pdf");
}

// Only regular files below the instance's attachments folder go; every unreferenced row goes.
TEST_F(FileServiceTest, TheCleanUpDeletesOnlyUnreferencedAttachments) {
    QTemporaryDir outside;
    const QString orphan = attachments() + "/orphan.pdf";
    const QString copy = attachments() + "/0/orphan.pdf";
    const QString kept = attachments() + "/kept.pdf";
    const QString folder = attachments() + "/a folder";
    const QString symbolicLink = attachments() + "/link.pdf";
    const QString elsewhere = outside.filePath("elsewhere.pdf");
    // As text this path starts with the attachments folder, but three steps up lead through HVDC
    // and Orvale to the data folder, and from there to the outside folder. A check of the prefix
    // alone would delete the file.
    const QString escaping = attachments() + "/../../../"
                             + QDir(data_.path()).relativeFilePath(outside.filePath("escape.pdf"));
    for (const QString& path : {orphan, copy, kept, elsewhere, outside.filePath("escape.pdf")}) {
        touch(path);
    }
    ASSERT_TRUE(QDir().mkpath(folder));
    // The link lies inside the folder while its target lies outside, so neither may be removed.
    ASSERT_TRUE(QFile::link(elsewhere, symbolicLink));
    const QString otherInstancesFile = data_.path() + "/Orvale/OTHER/attachments/theirs.pdf";
    touch(otherInstancesFile);

    struct Row {
        std::int64_t id;
        std::optional<QString> localPath;
        bool linked;
    };
    // Besides the orphans there are a folder, a path whose file is already gone and a row with no
    // path. None of these may stop the clean-up, and their rows must still go.
    const std::vector<Row> rows = {
        {1, orphan, false},       {2, copy, false},
        {3, kept, true},          {4, folder, false},
        {5, symbolicLink, false}, {6, elsewhere, false},
        {7, escaping, false},     {8, attachments() + "/gone.pdf", false},
        {9, std::nullopt, false},
    };
    for (const Row& row : rows) {
        addFile(kInstance, row.id, QStringLiteral("f%1").arg(row.id), row.localPath);
        if (row.linked) {
            // The link is inactive on purpose: any link, active or not, keeps both the file and
            // its row.
            link(row.id, 100, false);
        }
    }
    // Has the same id as the orphan in row 1, so a clean-up that matched on the id alone would
    // take this row too.
    addFile(kOtherInstance, 1, QStringLiteral("theirs.pdf"), otherInstancesFile);

    finish(service_.cleanUnreferencedFiles());

    EXPECT_FALSE(QFileInfo::exists(orphan));
    EXPECT_FALSE(QFileInfo::exists(copy));
    for (const QString& path :
         {kept, folder, elsewhere, outside.filePath("escape.pdf"), otherInstancesFile}) {
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    }
    // Asks about the link itself, whereas an existence check would follow it to its target.
    EXPECT_TRUE(QFileInfo(symbolicLink).isSymLink());
    // Of the nine rows of instance 7 only the linked one is left, next to the untouched row of
    // instance 8.
    EXPECT_EQ(fileIds(), QStringList({"7/3", "8/1"}));
}

TEST_F(FileServiceTest, TheRegistrationsOfTheFileAndFormsFeatures) {
    sl().reset();
    sl().registerSingleton<OfflineDatabase>(sharedDb());
    // The file routes' client is built at the first lookup, from these two.
    DotEnv::instance().loadFromText(QStringLiteral("api_base_url=http://127.0.0.1:1/api/\n"));
    // A null argument is enough here, because the use case is only stored and handed on, not run.
    sl().registerSingleton<GetAuthenticatedTokenUseCase>(
        std::make_shared<GetAuthenticatedTokenUseCase>(nullptr));
    injectFileServiceLocator();
    injectDynamicFormServiceLocator();
    EXPECT_NE(dynamic_cast<FileDataAccess*>(sl().get<IFileDataAccess>().get()), nullptr);
    // Two lookups must give the same object, so that all users of the feature share it.
    EXPECT_EQ(sl().get<IFileDataAccess>(), sl().get<IFileDataAccess>());
    EXPECT_NE(dynamic_cast<FileService*>(sl().get<IFileService>().get()), nullptr);
    EXPECT_EQ(sl().get<IFileService>(), sl().get<IFileService>());
    EXPECT_NE(dynamic_cast<FileApiService*>(sl().get<IFileApiService>().get()), nullptr);
    EXPECT_NE(
        dynamic_cast<AttachmentDownloadManager*>(sl().get<IAttachmentDownloadManager>().get()),
        nullptr);
    EXPECT_NE(dynamic_cast<FileDownloadManager*>(sl().get<IFileDownloadManager>().get()), nullptr);
    EXPECT_EQ(sl().get<IBackgroundDownloadManager>(), sl().get<IBackgroundDownloadManager>());
    // The settings are shared by the process, so the test address is cleared again.
    DotEnv::instance().loadFromText({});

    const std::shared_ptr<IFileStorageManager> storage = sl().get<IFileStorageManager>();
    EXPECT_NE(dynamic_cast<FileStorageManager*>(storage.get()), nullptr);
    EXPECT_EQ(storage, sl().get<IFileStorageManager>());
    const std::shared_ptr<quillmere::IFilePathManager> paths =
        sl().get<quillmere::IFilePathManager>();
    EXPECT_NE(dynamic_cast<FileStorageManager*>(paths.get()), nullptr);
    // Both lookups give a FileStorageManager, but two separate ones, so a change made to one, such
    // as switching the instance, does not reach the other. The cast brings both pointers to one
    // type for the comparison.
    EXPECT_NE(static_cast<quillmere::IFilePathManager*>(storage.get()), paths.get());
}

}  // namespace file_service_cases
}  // namespace tarnwell::testing
