#include "network/send_once.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "network/single_send_body.h"

namespace tarnwell::network {

QNetworkReply* sendOnce(QNetworkAccessManager& network, QNetworkRequest request,
                        const QByteArray& verb, QByteArray body) {
    request.setRawHeader(QByteArrayLiteral("Connection"), QByteArrayLiteral("close"));
    // HTTP/2 has its own rules for sending a stream again; HTTP/1.1's are the ones handled here.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Buffered, the body would be copied into a store Qt can rewind.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    auto* device = new SingleSendBody(std::move(body));
    QNetworkReply* reply = network.sendCustomRequest(request, verb, device);
    device->setParent(reply);
    return reply;
}

}  // namespace tarnwell::network
