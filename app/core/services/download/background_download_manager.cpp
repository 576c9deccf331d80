/*
 * Downloads files from a queue, a limited number at a time, each into a part file that takes its
 * final name only when complete. add queues a task, startNext moves tasks into running_, and the
 * reply's signals lead to write, refuseRedirect and finally finish. finish ends in complete or
 * fail and then starts the next task. running_ is keyed by reply, and a handler that finds no
 * entry there does nothing.
 */
#include "background_download_manager.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "core/network/cut_short_reply.h"
#include "network/reply_timeout.h"

namespace tarnwell {

BackgroundDownloadManager::BackgroundDownloadManager(network::RequestTimeouts timeouts)
    : timeouts_(timeouts) {
    // Redirects are followed only after refuseRedirect has seen the target.
    network_.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

BackgroundDownloadManager::~BackgroundDownloadManager() {
    // The map is emptied and each reply disconnected before abort, because abort emits finished,
    // which would otherwise call finish during destruction and start queued tasks.
    std::unordered_map<QNetworkReply*, Running> running = std::exchange(running_, {});
    for (auto& [reply, download] : running) {
        reply->disconnect(this);
        reply->abort();
        download.part->close();
        download.part->remove();
    }
}

// Accepts http and https with a host, in any letter case; add and the redirect check share this
// rule.
bool BackgroundDownloadManager::isDownloadable(const QUrl& address) {
    const QString scheme = address.scheme().toLower();
    return address.isValid() && !address.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Returns null for an address that cannot be downloaded, and nothing is queued then.
std::shared_ptr<DownloadTask> BackgroundDownloadManager::add(QString address, QString path) {
    if (address.isEmpty() || !isDownloadable(QUrl(address, QUrl::StrictMode))) {
        return nullptr;
    }
    auto task = std::make_shared<DownloadTask>(std::move(address), std::move(path));
    queue_.push_back(task);
    scheduleNext();
    return task;
}

void BackgroundDownloadManager::scheduleNext() {
    // Waits for the event loop, so the caller holds the task before its status can change.
    QTimer::singleShot(0, this, &BackgroundDownloadManager::startNext);
}

void BackgroundDownloadManager::startNext() {
    while (!queue_.empty() && runningCount() < kMaximumRunning) {
        std::shared_ptr<DownloadTask> task = std::move(queue_.front());
        queue_.pop_front();
        start(std::move(task));
    }
}

void BackgroundDownloadManager::start(std::shared_ptr<DownloadTask> task) {
    Running running{task, std::make_unique<QFile>(task->path() + kPartSuffix)};
    // A task whose part file cannot be opened fails before any request is sent and never enters
    // running_.
    if (!running.part->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(running);
        return;
    }
    task->setStatus(DownloadTaskStatus::running);
    QNetworkReply* reply = network_.get(QNetworkRequest(QUrl(task->address())));
    network::ReplyTimeout::arm(*reply, network::ReplyTimeout::Kind::Inactivity,
                               timeouts_.inactivity);
    // Entered before the signals are connected, since the handlers look the download up by its
    // reply.
    running_.emplace(reply, std::move(running));
    connectReply(reply);
}

void BackgroundDownloadManager::connectReply(QNetworkReply* reply) {
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { write(reply); });
    connect(reply, &QNetworkReply::redirected, this,
            [this, reply](const QUrl& target) { refuseRedirect(reply, target); });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, reply](qint64 received, qint64 total) {
                auto found = running_.find(reply);
                // An unknown size is reported as -1, and zero could not be divided by. With 50 of
                // 200 bytes the progress is 0.25.
                if (found != running_.end() && total > 0) {
                    found->second.task->setProgress(static_cast<double>(received) / total);
                }
            });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void BackgroundDownloadManager::write(QNetworkReply* reply) {
    auto found = running_.find(reply);
    if (found == running_.end()) {
        return;
    }
    const QByteArray bytes = reply->readAll();
    if (found->second.part->write(bytes) != bytes.size()) {
        // Set before abort, which can run finish at once; that removes the entry, so found must
        // not be used afterwards.
        found->second.refused = true;
        reply->abort();
    }
}

// A pre-signed address is fetched as it was signed: a redirect may move it to another host
// of the same scheme, never from https to http or to any other scheme.
void BackgroundDownloadManager::refuseRedirect(QNetworkReply* reply, const QUrl& target) {
    auto found = running_.find(reply);
    if (found == running_.end()) {
        return;
    }
    // A relative target takes its scheme and host from the current address before it is judged.
    const QUrl resolved = reply->url().resolved(target);
    if (resolved.scheme().compare(reply->url().scheme(), Qt::CaseInsensitive) != 0
        || !isDownloadable(resolved)) {
        found->second.refused = true;
        reply->abort();
        return;
    }
    emit reply->redirectAllowed();
}

bool BackgroundDownloadManager::isSuccess(QNetworkReply* reply, const Running& running) {
    // Without an HTTP status the attribute converts to 0, which fails the range check; 204 passes
    // and 304 does not.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return !running.refused && reply->error() == QNetworkReply::NoError && status >= 200
           && status < 300;
}

void BackgroundDownloadManager::finish(QNetworkReply* reply) {
    auto found = running_.find(reply);
    if (found == running_.end()) {
        return;
    }
    Running running = std::move(found->second);
    // Removed before startNext below, so the finished download no longer counts among the running
    // ones.
    running_.erase(found);
    // Deleted later because this runs inside the reply's own signal.
    reply->deleteLater();
    if (isSuccess(reply, running)) {
        // Bytes still buffered in the reply are written first, so that the size checked next
        // covers the whole body.
        running.part->write(reply->readAll());
        running.part->flush();
        if (isCutShort(*reply, running.part->size())) {
            fail(running);
        } else {
            complete(running);
        }
    } else {
        fail(running);
    }
    startNext();
}

void BackgroundDownloadManager::complete(Running& running) {
    QFile& part = *running.part;
    // Read before close, which can reset the file's error.
    const bool written = part.flush() && part.error() == QFileDevice::NoError;
    part.close();
    // The path was handed out free; a file there now is someone else's and stays.
    if (!written || QFile::exists(running.task->path()) || !part.rename(running.task->path())) {
        fail(running);
        return;
    }
    running.task->setProgress(1.0);
    running.task->setStatus(DownloadTaskStatus::completed);
}

// Also serves downloads that never started; the part file is removed before the status tells
// observers of the failure.
void BackgroundDownloadManager::fail(Running& running) {
    running.part->close();
    running.part->remove();
    running.task->setStatus(DownloadTaskStatus::failed);
}

}  // namespace tarnwell
