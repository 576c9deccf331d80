#pragma once

#include <QByteArray>
#include <QIODevice>

namespace tarnwell::network {

// A request body that can be read through once and never rewound once a byte of it was taken.
// Qt's HTTP layer sends a request again on a new connection when the old one closed before the
// answer, and rewinds the body to do so; with this body it cannot, and it ends the reply with
// QNetworkReply::ContentReSendError instead.
class SingleSendBody final : public QIODevice {
public:
    explicit SingleSendBody(QByteArray bytes, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    // Only before the first byte was read: until then nothing can have reached the server.
    bool reset() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QByteArray bytes_;
    qint64 taken_ = 0;
};

}  // namespace tarnwell::network
