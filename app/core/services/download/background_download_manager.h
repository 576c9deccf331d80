#pragma once

#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <deque>
#include <memory>
#include <unordered_map>

#include "i_background_download_manager.h"
#include "network/request_timeouts.h"

class QNetworkReply;

namespace tarnwell {

// Downloads over HTTP(S), at most kMaximumRunning at once, in the order added. The body goes
// into "<path>.part" and is renamed to the path once complete, so a partial body never stands
// at the path: a status other than 2xx, a transport error, a redirect to another scheme, a
// failed write or a path already taken fails the task and deletes the ".part" file, and so does
// a download during which nothing moved for the inactivity limit. Destroying the manager stops
// what runs and deletes their ".part" files. Lives on the UI thread.
class BackgroundDownloadManager final : public QObject, public IBackgroundDownloadManager {
public:
    static constexpr int kMaximumRunning = 4;
    static inline const QString kPartSuffix = QStringLiteral(".part");

    explicit BackgroundDownloadManager(
        network::RequestTimeouts timeouts = network::RequestTimeouts::fromBuildSettings());
    ~BackgroundDownloadManager() override;

    std::shared_ptr<DownloadTask> add(QString address, QString path) override;

    int runningCount() const { return static_cast<int>(running_.size()); }

private:
    struct Running {
        std::shared_ptr<DownloadTask> task;
        std::unique_ptr<QFile> part;
        bool refused = false;
    };

    static bool isDownloadable(const QUrl& address);
    void scheduleNext();
    void startNext();
    void start(std::shared_ptr<DownloadTask> task);
    void connectReply(QNetworkReply* reply);
    void write(QNetworkReply* reply);
    void refuseRedirect(QNetworkReply* reply, const QUrl& target);
    void finish(QNetworkReply* reply);
    static bool isSuccess(QNetworkReply* reply, const Running& running);
    static void complete(Running& running);
    static void fail(Running& running);

    network::RequestTimeouts timeouts_;
    QNetworkAccessManager network_;
    std::deque<std::shared_ptr<DownloadTask>> queue_;
    std::unordered_map<QNetworkReply*, Running> running_;
};

}  // namespace tarnwell
