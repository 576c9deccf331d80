#pragma once

#include <QByteArray>
#include <QNetworkRequest>

class QNetworkAccessManager;
class QNetworkReply;

namespace tarnwell::network {

// Sends a request that changes something on the server (PUT, POST) so that it reaches the server
// at most once. It goes over HTTP/1.1 on a connection that is closed after its answer, with a
// body that cannot be rewound: when the connection fails after the body went out, Qt cannot send
// it again on a new one and the reply ends with QNetworkReply::ContentReSendError, which the
// caller reports like any failed connection. The manager must carry only requests sent this way,
// so that none of them goes out on a connection another request left open.
QNetworkReply* sendOnce(QNetworkAccessManager& network, QNetworkRequest request,
                        const QByteArray& verb, QByteArray body);

}  // namespace tarnwell::network
