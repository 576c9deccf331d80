#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>

class QNetworkReply;

namespace tarnwell::network {

// Ends a reply that takes too long the way a failed connection would: Qt finishes it with
// QNetworkReply::OperationCanceledError. It lives as a child of the reply, so the reply must be
// deleted later (deleteLater), never from inside its own finished signal.
class ReplyTimeout final : public QObject {
    Q_OBJECT

public:
    enum class Kind {
        // From now to the reply's end.
        WholeCall,
        // From now, started again whenever a byte is sent or received.
        Inactivity,
    };

    static void arm(QNetworkReply& reply, Kind kind, std::chrono::milliseconds limit);

    // What happened, in words, when a limit ended the reply; nothing when none did.
    static std::optional<QString> expiryOf(const QNetworkReply& reply);

private:
    ReplyTimeout(QNetworkReply& reply, Kind kind, std::chrono::milliseconds limit);

    void expire();
    QString description() const;

    QNetworkReply& reply_;
    Kind kind_;
    std::chrono::milliseconds limit_;
    QTimer timer_;
    bool expired_ = false;
};

}  // namespace tarnwell::network
