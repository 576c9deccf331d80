// Attachments fetched with real downloads from the local server's object store into the
// attachments folder, over the file routes, on a real encrypted file.
#include <QDir>
#include <QFileInfo>

#include "attachment_download_fixture.h"
#include "core/services/download/background_download_manager.h"

namespace tarnwell::testing {

namespace attachment_download_cases {

// Runs whole synchronisations against the local server and checks three views of the result: the
// file rows, the files on disk and the requests the server saw. A test first arranges the server
// with changeFile, setReadiness or addFault, then calls run(), then compares. The server's request
// list is cleared between runs so that counts belong to one run, while database rows and files on
// disk carry over from run to run within a test. That carry-over is what the second and third runs
// are checked against.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<std::int64_t> sorted(std::vector<std::int64_t> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

nlohmann::ordered_json sampleFile(std::int64_t id, const std::string& name,
                                  const std::string& key) {
    // The key alone decides which stored bytes the server hands out, so id and name can be chosen
    // freely. A test below lists file 1004 under a hostile name with the key of 1003 and expects
    // the bytes of inspection-notes.txt.
    return {{"id", id},
            {"name", name},
            {"fileSize", 133},
            {"contentType", "text/plain"},
            {"isHistory", false},
            {"object", {{"bucket", "harrowgate-attachments"}, {"key", key}}},
            {"readiness", "ready"}};
}

class RealAttachmentDownloadTest : public AttachmentDownloadTest {
protected:
    // Each call builds a new service with a new delay but hands it the same download manager, so a
    // second run() knows the first only through the database, the disk and that manager.
    SynchronisationOutcome run() {
        auto files = service(downloads_, std::make_shared<CountedRealDelay>());
        return finish(files->attemptDownload());
    }
    // Every file below the attachments folder, relative to it.
    QStringList filesOnDisk() const {
        // Looks one folder deep, which is enough for a second copy such as "0/site-plan.pdf"; a
        // file in "0/0" would not be listed. The result is sorted so that tests can compare it
        // with a fixed list.
        QStringList found;
        const QDir folder(attachments());
        for (const QFileInfo& file :
             folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (file.isDir()) {
                for (const QString& inner : QDir(file.filePath()).entryList(QDir::Files)) {
                    found << file.fileName() + QLatin1Char('/') + inner;
                }
            } else {
                found << file.fileName();
            }
        }
        found.sort();
        return found;
    }
    static int objectRequests() {
        int count = 0;
        for (const auto& request : server->requests()) {
            // The comparison yields a bool, which adds 1 for a fetch from the bucket and 0 for a
            // call to the file routes. A request without a path counts as 0.
            count += request.value("path", std::string()).starts_with("/harrowgate-attachments/");
        }
        return count;
    }

    std::shared_ptr<BackgroundDownloadManager> downloads_ =
        std::make_shared<BackgroundDownloadManager>();
};

TEST_F(RealAttachmentDownloadTest, FetchesEveryFileThenReportsThemAndFetchesAChangedOneAgain) {
    // The first file synchronisation: every listed file, and the sync row.
    ASSERT_TRUE(run().isRight());
    EXPECT_EQ(fileRows(), (QStringList{"1001|7|site-plan.pdf|on", "1002|7|boundary-marker.png|on",
                                       "1003|7|inspection-notes.txt|on"}));
    EXPECT_EQ(filesOnDisk(),
              (QStringList{"boundary-marker.png", "inspection-notes.txt", "site-plan.pdf"}));
    EXPECT_EQ(contentsOf(attachments() + QStringLiteral("/site-plan.pdf")),
              objectBytes("site-plan.pdf"));
    EXPECT_EQ(contentsOf(attachments() + QStringLiteral("/boundary-marker.png")),
              objectBytes("boundary-marker.png"));
    EXPECT_EQ(contentsOf(attachments() + QStringLiteral("/inspection-notes.txt")),
              objectBytes("inspection-notes.txt"));
    ASSERT_EQ(syncRows().size(), 1);
    // Reported before the run ended, not left for the next one.
    EXPECT_EQ(sorted(reportedIds()), (std::vector<std::int64_t>{1001, 1002, 1003}));

    // Listed again in full: nothing is fetched, every file is reported as held.
    deleteSyncRows();
    // The request counts below must cover the second run alone.
    server->clearRequests();
    ASSERT_TRUE(run().isRight());
    EXPECT_EQ(requestsOf(kFilesPath), 0);
    EXPECT_EQ(objectRequests(), 0);
    const std::vector<std::int64_t> reported = reportedIds();
    // The reported ids outlive clearRequests: three from the first run and three from this one
    // make 6, so the second run's ids start at offset 3.
    ASSERT_EQ(reported.size(), 6u);
    EXPECT_EQ(sorted({reported.begin() + 3, reported.end()}),
              (std::vector<std::int64_t>{1001, 1002, 1003}));
    EXPECT_EQ(syncRows().size(), 1);

    // A file changed on the server comes again, beside the first copy.
    changeFile(sampleFile(1001, "site-plan.pdf", "HVDC-PROD/files/1001/site-plan.pdf"));
    server->clearRequests();
    ASSERT_TRUE(run().isRight());
    EXPECT_EQ(requestsOf(kFilesPath), 1);
    EXPECT_EQ(objectRequests(), 1);
    // The old copy still holds the name, so the new one goes into the folder "0" and the row
    // points there. With the three earlier files that makes four on disk.
    EXPECT_EQ(fileRows().front(), QStringLiteral("1001|7|0/site-plan.pdf|on"));
    EXPECT_EQ(contentsOf(attachments() + QStringLiteral("/0/site-plan.pdf")),
              objectBytes("site-plan.pdf"));
    EXPECT_EQ(filesOnDisk().size(), 4);
}

TEST_F(RealAttachmentDownloadTest, AFailedDownloadAndAFileNeverReadyAreFetchedByTheNextRun) {
    // The fault is spent after one request, so the same download can succeed in the second run.
    server->addFault({{"method", "GET"},
                      {"path", "/harrowgate-attachments/HVDC-PROD/files/1002/boundary-marker.png"},
                      {"times", 1},
                      {"status", 500}});
    setReadiness(1003, "never");
    ASSERT_TRUE(run().isRight());
    // The run still ends as a success. Status 8 marks the failed download, 0 the file that never
    // became ready, and neither row has a path.
    EXPECT_EQ(fileRows(), (QStringList{"1001|7|site-plan.pdf|on", "1002|8|-|-", "1003|0|-|-"}));
    EXPECT_EQ(filesOnDisk(), QStringList{"site-plan.pdf"});
    // Without a sync row the next run is not limited to later changes, so it comes back to both
    // missing files.
    EXPECT_TRUE(syncRows().isEmpty());

    setReadiness(1003, "ready");
    server->clearRequests();
    ASSERT_TRUE(run().isRight());
    EXPECT_EQ(fileRows(), (QStringList{"1001|7|site-plan.pdf|on", "1002|7|boundary-marker.png|on",
                                       "1003|7|inspection-notes.txt|on"}));
    // Only 1002 and 1003 are fetched; 1001 is already held.
    EXPECT_EQ(objectRequests(), 2);
    EXPECT_EQ(syncRows().size(), 1);
}

// Each refusal of the store fails its file alone: no file at its path, no ".part" left.
TEST_F(RealAttachmentDownloadTest, WhatTheStoreRefusesEndsAsAFailedDownloadWithNothingOnDisk) {
    const std::string prefix = "/harrowgate-attachments/HVDC-PROD/files/";
    server->addFault({{"path", prefix + "1001/site-plan.pdf"}, {"status", 403}});
    // This connection breaks after ten bytes, so unlike the two refusals by status it fails with
    // part of the content already sent.
    server->addFault({{"path", prefix + "1002/boundary-marker.png"}, {"dropAfterBytes", 10}});
    server->addFault({{"path", prefix + "1003/inspection-notes.txt"}, {"status", 404}});
    ASSERT_TRUE(run().isRight());
    EXPECT_EQ(fileRows(), (QStringList{"1001|8|-|-", "1002|8|-|-", "1003|8|-|-"}));
    EXPECT_EQ(filesOnDisk(), QStringList());
    EXPECT_TRUE(syncRows().isEmpty());
}

TEST_F(RealAttachmentDownloadTest, AServerNameThatLeavesTheFolderLandsInsideItUnderItsSafeName) {
    changeFile(sampleFile(1004, "../../CON:notes/..", "HVDC-PROD/files/1003/inspection-notes.txt"));
    ASSERT_TRUE(run().isRight());
    const SqlRows rows =
        select(QStringLiteral("SELECT local_path FROM file_schema WHERE id = 1004"));
    ASSERT_EQ(rows.size(), 1u);
    const QString path = *rows.front().text(QStringLiteral("local_path"));
    // The parent must be the attachments folder itself, so a subfolder made from the slashes in
    // the name would fail here too.
    EXPECT_EQ(QFileInfo(path).absolutePath(), attachments());
    EXPECT_EQ(QFileInfo(path).fileName(),
              FileStorageManager::safeAttachmentName(QStringLiteral("../../CON:notes/..")));
    EXPECT_EQ(contentsOf(path), objectBytes("inspection-notes.txt"));
}

}  // namespace attachment_download_cases

}  // namespace tarnwell::testing
