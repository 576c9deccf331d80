/*
 * Picks the most specific text for a failed reply: an expired limit is asked for first, because
 * its abort would otherwise read as a plain cancellation.
 */
#include "network/reply_failure.h"

#include <QNetworkReply>

#include "network/reply_timeout.h"

namespace tarnwell::network {

QString failureTextOf(const QNetworkReply& reply) {
    if (std::optional<QString> expiry = ReplyTimeout::expiryOf(reply)) {
        return *expiry;
    }
    if (reply.error() == QNetworkReply::ContentReSendError) {
        return QStringLiteral(
            "The connection closed before the answer came; the request was not sent again");
    }
    return reply.errorString();
}

}  // namespace tarnwell::network
