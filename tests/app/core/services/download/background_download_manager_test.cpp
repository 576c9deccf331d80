// The background download manager over real HTTP on loopback: what ends at the path, what
// fails, and how many run at once.
#include "core/services/download/background_download_manager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "dev_server_process.h"
#include "support/scripted_http_server.h"
#include "test_deadline.h"

namespace tarnwell::testing {

namespace background_download_cases {

// A file that cannot be opened reads as empty, so comparing with a body that is not empty also
// proves that the file exists.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the event loop while waiting, which the downloads need to make progress. The result is
// false when the test's remaining time runs out first.
bool waitUntilFinished(const DownloadTask& task) {
    return QTest::qWaitFor([&task] { return task.isFinished(); }, remainingTestWaitMs());
}

class BackgroundDownloadManagerTest : public ::testing::Test {
protected:
    QString pathFor(const QString& name) const { return folder_.filePath(name); }
    // Lists every regular file in the folder, so a leftover partial file shows up beside the
    // finished one.
    QStringList filesLeft() const { return QDir(folder_.path()).entryList(QDir::Files); }

    std::shared_ptr<DownloadTask> download(const QByteArray& serverPath, const QString& name) {
        return manager_.add(server_.url(QString::fromLatin1(serverPath)), pathFor(name));
    }

    // Members are destroyed in reverse order, so the manager goes first, while the server and the
    // folder still exist. Keep this order when adding members.
    QTemporaryDir folder_;
    ScriptedHttpServer server_;
    BackgroundDownloadManager manager_;
};

TEST_F(BackgroundDownloadManagerTest, ACompleteBodyEndsAtThePathWithItsStatusesInOrder) {
    const QByteArray body(100'000, 'x');
    server_.answer("/plan.pdf", ScriptedHttpServer::response(200, body));
    const auto task = download("/plan.pdf", QStringLiteral("plan.pdf"));
    ASSERT_NE(task, nullptr);
    // Nothing has run the event loop since the task was added, so it is still waiting. That is
    // also why spies attached now miss no change.
    EXPECT_EQ(task->status(), DownloadTaskStatus::enqueued);
    QSignalSpy statuses(task.get(), &DownloadTask::statusChanged);
    QSignalSpy progress(task.get(), &DownloadTask::progressChanged);

    ASSERT_TRUE(waitUntilFinished(*task));
    // Exactly two changes: the enqueued status was set before the spy existed and is not among
    // them.
    ASSERT_EQ(statuses.size(), 2);
    EXPECT_EQ(statuses[0][0].value<DownloadTaskStatus>(), DownloadTaskStatus::running);
    EXPECT_EQ(statuses[1][0].value<DownloadTaskStatus>(), DownloadTaskStatus::completed);
    ASSERT_FALSE(progress.isEmpty());
    // The last report must be the full fraction, whatever number of steps came before it.
    EXPECT_DOUBLE_EQ(progress.last()[0].toDouble(), 1.0);
    EXPECT_EQ(contentsOf(pathFor(QStringLiteral("plan.pdf"))), body);
    // The partial file must be gone as well once the download is complete.
    EXPECT_EQ(filesLeft(), QStringList{"plan.pdf"});
}

// Each fails and leaves neither the file nor its ".part" behind.
TEST_F(BackgroundDownloadManagerTest, WhatFailsLeavesNothingBehind) {
    struct Case {
        const char* what;
        QByteArray answer;
    };
    const std::vector<Case> cases = {
        {"an expired address", ScriptedHttpServer::response(403, "<Error>AccessDenied</Error>")},
        {"a missing object", ScriptedHttpServer::response(404, "<Error>NoSuchKey</Error>")},
        {"a server error", ScriptedHttpServer::response(500, "oops")},
        {"a body cut short", ScriptedHttpServer::cutShort(QByteArray(50'000, 'y'))},
        {"a redirect to another scheme",
         ScriptedHttpServer::redirect(QStringLiteral("ftp://127.0.0.1/x"))},
        {"a redirect to a file",
         ScriptedHttpServer::redirect(QStringLiteral("file:///etc/hostname"))},
    };
    int index = 0;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        // Each case gets a path of its own, from /f1 to /f6, so no answer set up earlier can be
        // served again.
        const QByteArray path = "/f" + QByteArray::number(++index);
        server_.answer(path, entry.answer);
        // Every case writes to the same name. This works only because each failure leaves the
        // folder empty; a leftover would also show in the next case.
        const auto task = download(path, QStringLiteral("file.bin"));
        ASSERT_NE(task, nullptr);
        ASSERT_TRUE(waitUntilFinished(*task));
        EXPECT_EQ(task->status(), DownloadTaskStatus::failed);
        EXPECT_EQ(filesLeft(), QStringList());
    }
}

TEST_F(BackgroundDownloadManagerTest, ARedirectOfTheSameSchemeIsFollowed) {
    // Both addresses are on the same server and use http, unlike the redirects to ftp and file
    // that must fail.
    server_.answer("/moved", ScriptedHttpServer::redirect(server_.url(QStringLiteral("/here"))));
    server_.answer("/here", ScriptedHttpServer::response(200, "moved body"));
    const auto task = download("/moved", QStringLiteral("moved.txt"));
    ASSERT_TRUE(waitUntilFinished(*task));
    // The status of the final answer decides, so the redirect itself must not count as the result.
    EXPECT_EQ(task->status(), DownloadTaskStatus::completed);
    EXPECT_EQ(contentsOf(pathFor(QStringLiteral("moved.txt"))), "moved body");
}

TEST_F(BackgroundDownloadManagerTest, AnAddressThatIsNotHttpGivesNoTask) {
    // These cover an empty address, two other schemes, text that is no address, and an http
    // address without a host.
    for (const QString& address :
         {QString(), QStringLiteral("file:///etc/hostname"), QStringLiteral("ftp://127.0.0.1/a"),
          QStringLiteral("not an address"), QStringLiteral("http://")}) {
        SCOPED_TRACE(address.toStdString());
        // The refusal is a null pointer from add itself, not a task that fails later, so callers
        // have to check the result.
        EXPECT_EQ(manager_.add(address, pathFor(QStringLiteral("x"))), nullptr);
    }
    EXPECT_EQ(manager_.runningCount(), 0);
}

TEST_F(BackgroundDownloadManagerTest, AFileAlreadyAtThePathIsKeptAndTheDownloadFails) {
    QFile existing(pathFor(QStringLiteral("taken.txt")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // The content differs from what the server sends, so the check below can tell whether the file
    // was overwritten.
    existing.write("mine");
    existing.close();
    server_.answer("/taken", ScriptedHttpServer::response(200, "theirs"));
    const auto task = download("/taken", QStringLiteral("taken.txt"));
    ASSERT_TRUE(waitUntilFinished(*task));
    EXPECT_EQ(task->status(), DownloadTaskStatus::failed);
    EXPECT_EQ(contentsOf(pathFor(QStringLiteral("taken.txt"))), "mine");
    // The failed download must clean up its own partial file without removing the file that was
    // there before.
    EXPECT_EQ(filesLeft(), QStringList{"taken.txt"});
}

TEST_F(BackgroundDownloadManagerTest, AtMostFourRunAtOnceAndTheRestWaitTheirTurn) {
    // The last argument makes the server hold its answers until release is called, so requests
    // pile up and can be counted.
    server_.answer("/slow", ScriptedHttpServer::response(200, "slow"), true);
    std::vector<std::shared_ptr<DownloadTask>> tasks;
    // Six tasks are two more than may run, so the queue is in use as soon as the first four have
    // started.
    for (int i = 0; i < 6; ++i) {
        tasks.push_back(download("/slow", QStringLiteral("slow-%1").arg(i)));
    }
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return server_.heldCount("/slow") == 4; }, remainingTestWaitMs()));
    // Time for a fifth request to come wrongly, which a slow machine only hides, never fails by.
    QTest::qWait(100);
    EXPECT_EQ(server_.heldCount("/slow"), 4);
    EXPECT_EQ(manager_.runningCount(), BackgroundDownloadManager::kMaximumRunning);
    // Index 4 is the fifth task, the first one that has to wait.
    EXPECT_EQ(tasks[4]->status(), DownloadTaskStatus::enqueued);

    // Releasing the four held answers frees their places, and the remaining 6 - 4 = 2 tasks then
    // send their requests.
    server_.release("/slow");
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return server_.heldCount("/slow") == 2; }, remainingTestWaitMs()));
    // The two later requests were held in their turn, so they need a release of their own.
    server_.release("/slow");
    for (const auto& task : tasks) {
        ASSERT_TRUE(waitUntilFinished(*task));
        EXPECT_EQ(task->status(), DownloadTaskStatus::completed);
    }
    EXPECT_EQ(filesLeft().size(), 6);
}

// A download that stalls fails once nothing has moved for the limit and leaves nothing behind;
// one that arrives slowly but keeps moving is fetched whole, however long it takes in all.
TEST(BackgroundDownloadManagerLimitTest, AStalledDownloadFailsAndASlowOneThatMovesArrives) {
    QTemporaryDir folder;
    ScriptedHttpServer stalling;
    // The answer is held and never released here, so after the request no byte arrives and only
    // the limit can end this download.
    stalling.answer("/stalled", ScriptedHttpServer::response(200, "never sent"), true);
    DevServerProcess pacing;
    pacing.start();
    // Fifty pieces forty milliseconds apart: twice the limit in all, a twenty-fifth of it
    // between pieces.
    const std::string slowBody(3200, 'b');
    const std::string slowPath = "/harrowgate-attachments/HVDC-PROD/files/1002/boundary-marker.png";
    pacing.addFault({{"path", slowPath},
                     {"status", 200},
                     {"body", slowBody},
                     {"contentType", "image/png"},
                     {"paceMs", 40},
                     {"times", 1}});
    // Both timeouts are one second. Fifty pieces at 40 ms take about two seconds, so a limit on
    // the total time would fail the slow download, while one restarted by each piece lets it
    // through.
    BackgroundDownloadManager manager(
        network::RequestTimeouts{std::chrono::milliseconds(1000), std::chrono::milliseconds(1000)});
    // Both downloads run in one manager at the same time, so the stalled one must fail without
    // disturbing the other.
    const auto stalled =
        manager.add(stalling.url(QStringLiteral("/stalled")), folder.filePath("stalled.bin"));
    const auto slow = manager.add(pacing.baseUrl() + QString::fromStdString(slowPath),
                                  folder.filePath("slow.png"));
    ASSERT_NE(stalled, nullptr);
    ASSERT_NE(slow, nullptr);

    // Far longer than the limit: a download no limit ended fails the test.
    const auto bothFinished = [&] {
        return stalled->isFinished() && slow->isFinished();
    };
    ASSERT_TRUE(QTest::qWaitFor(bothFinished, 30000)) << "both downloads finished";
    EXPECT_EQ(stalled->status(), DownloadTaskStatus::failed);
    EXPECT_EQ(slow->status(), DownloadTaskStatus::completed);
    EXPECT_EQ(contentsOf(folder.filePath("slow.png")), QByteArray::fromStdString(slowBody));
    // The stalled download leaves neither its file nor a partial one; only the slow one's file
    // remains.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"slow.png"});
}

TEST(BackgroundDownloadManagerShutdownTest, QuittingMidDownloadLeavesNothingAtThePath) {
    QTemporaryDir folder;
    ScriptedHttpServer server;
    server.answer("/big", ScriptedHttpServer::response(200, "late"), true);
    const QString path = folder.filePath(QStringLiteral("big.bin"));
    // Declared outside the block so that the task outlives the manager, as it does for any caller
    // that keeps its pointer.
    std::shared_ptr<DownloadTask> task;
    {
        BackgroundDownloadManager manager;
        task = manager.add(server.url(QStringLiteral("/big")), path);
        // The manager may be destroyed only once the request has reached the server; otherwise the
        // test would cover a download that had not begun.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return server.heldCount("/big") == 1; }, remainingTestWaitMs()));
        EXPECT_EQ(task->status(), DownloadTaskStatus::running);
    }
    // The manager's destructor has run by now, and no event loop turns in between, so the cleanup
    // must be complete when it returns.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

}  // namespace background_download_cases

}  // namespace tarnwell::testing
