/*
 * Puts a single-shot timer on a running reply; when it fires, the expiry is recorded in the object
 * and the reply is aborted. The reply owns the object, so the record can be found among its
 * children until the reply is deleted. Progress signals restart the timer only for the inactivity
 * kind.
 */
#include "network/reply_timeout.h"

#include <QNetworkReply>

namespace tarnwell::network {

namespace {

// Whole seconds read as seconds, anything else as milliseconds: 30000 gives "30 s", 1500 gives
// "1500 ms".
QString durationText(std::chrono::milliseconds limit) {
    if (limit.count() % 1000 == 0) {
        return QStringLiteral("%1 s").arg(limit.count() / 1000);
    }
    return QStringLiteral("%1 ms").arg(limit.count());
}

}  // namespace

ReplyTimeout::ReplyTimeout(QNetworkReply& reply, Kind kind, std::chrono::milliseconds limit)
    : QObject(&reply), reply_(reply), kind_(kind), limit_(limit) {
    timer_.setSingleShot(true);
    timer_.setInterval(limit_);
    connect(&timer_, &QTimer::timeout, this, &ReplyTimeout::expire);
    connect(&reply_, &QNetworkReply::finished, &timer_, &QTimer::stop);
    if (kind_ == Kind::Inactivity) {
        const auto startAgain = [this] {
            timer_.start();
        };
        connect(&reply_, &QNetworkReply::uploadProgress, this, startAgain);
        connect(&reply_, &QNetworkReply::downloadProgress, this, startAgain);
        connect(&reply_, &QNetworkReply::metaDataChanged, this, startAgain);
    }
    timer_.start();
}

void ReplyTimeout::arm(QNetworkReply& reply, Kind kind, std::chrono::milliseconds limit) {
    if (reply.isFinished()) {
        return;
    }
    new ReplyTimeout(reply, kind, limit);
}

std::optional<QString> ReplyTimeout::expiryOf(const QNetworkReply& reply) {
    // Finds nothing when arm() was not called or met a reply that had already finished.
    const auto* timeout = reply.findChild<ReplyTimeout*>(QString(), Qt::FindDirectChildrenOnly);
    if (timeout == nullptr || !timeout->expired_) {
        return std::nullopt;
    }
    return timeout->description();
}

void ReplyTimeout::expire() {
    if (reply_.isFinished()) {
        return;
    }
    // Set before abort(), which emits finished while it runs: a handler calling expiryOf() there
    // must already see the expiry.
    expired_ = true;
    reply_.abort();
}

QString ReplyTimeout::description() const {
    if (kind_ == Kind::WholeCall) {
        return QStringLiteral("No answer came within %1").arg(durationText(limit_));
    }
    return QStringLiteral("Nothing was sent or received for %1").arg(durationText(limit_));
}

}  // namespace tarnwell::network
