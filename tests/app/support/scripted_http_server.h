#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVector>

namespace tarnwell::testing {

// An HTTP/1.1 server on 127.0.0.1 whose answers a test writes byte for byte, by request path,
// so that it can answer what no real server here would: a redirect to another scheme, a body cut
// short. A path marked held gets its answer only when released. Each connection is closed after
// its answer; a path without an answer gets 404.
class ScriptedHttpServer : public QObject {
public:
    ScriptedHttpServer() {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
    }

    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

    void answer(const QByteArray& path, QByteArray raw, bool held = false) {
        answers_[path] = std::move(raw);
        if (held) {
            held_.insert(path, {});
        }
    }
    // A complete 2xx/4xx/5xx answer with its length.
    static QByteArray response(int status, const QByteArray& body,
                               const QByteArray& extraHeaders = {}) {
        return "HTTP/1.1 " + QByteArray::number(status)
               + " Status\r\nContent-Length: " + QByteArray::number(body.size())
               + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }
    static QByteArray redirect(const QString& location) {
        return response(302, {}, "Location: " + location.toUtf8() + "\r\n");
    }
    // Promises more body than it sends, then closes.
    static QByteArray cutShort(const QByteArray& body) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size() * 4)
               + "\r\nConnection: close\r\n\r\n" + body;
    }

    int heldCount(const QByteArray& path) const { return held_.value(path).size(); }
    // Answers the requests held so far; later ones are held again.
    void release(const QByteArray& path) {
        const QVector<QPointer<QTcpSocket>> waiting = std::exchange(held_[path], {});
        for (const QPointer<QTcpSocket>& socket : waiting) {
            if (socket) {
                send(socket, path);
            }
        }
    }

private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }
    void read(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n")) {
            return;
        }
        const QByteArray path = buffer.split(' ').value(1).split('?').value(0);
        buffers_.remove(socket);
        if (held_.contains(path)) {
            held_[path].push_back(socket);
            return;
        }
        send(socket, path);
    }
    void send(QTcpSocket* socket, const QByteArray& path) {
        socket->write(answers_.value(path, response(404, "no such path")));
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QByteArray, QByteArray> answers_;
    QHash<QByteArray, QVector<QPointer<QTcpSocket>>> held_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

}  // namespace tarnwell::testing
