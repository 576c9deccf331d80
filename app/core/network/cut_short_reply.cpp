/*
 * Compares the received byte count with the Content-Length header; without that header there is
 * nothing to compare, and the reply is not reported.
 */
#include "cut_short_reply.h"

#include <QNetworkReply>

namespace tarnwell {

bool isCutShort(const QNetworkReply& reply, qint64 bodyBytes) {
    const QVariant promised = reply.header(QNetworkRequest::ContentLengthHeader);
    if (!promised.isValid()) {
        return false;
    }
    const QByteArray encoding = reply.rawHeader(QByteArrayLiteral("Content-Encoding")).trimmed();
    if (!encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0) {
        return false;
    }
    // With 1000 bytes promised, 999 received is cut short, while 1000 or more is not.
    return bodyBytes < promised.toLongLong();
}

}  // namespace tarnwell
