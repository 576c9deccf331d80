/*
 * Runs a dbus-daemon for as long as the object lives and opens connections to the address it
 * prints. Construction blocks until that address arrives or the test's remaining time is used up.
 */
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

#include "test_deadline.h"

namespace tarnwell::testing {

// A bus daemon for one test alone: nothing of the desktop's session is touched.
class PrivateSessionBus {
public:
    PrivateSessionBus() {
        // Without forking, the daemon stays the child that the destructor kills. Descriptor 1 is
        // its standard output, where the address is read.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        // If either wait fails, the address stays empty.
        if (daemon_.waitForStarted(remainingTestWaitMs())
            && daemon_.waitForReadyRead(remainingTestWaitMs())) {
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        }
    }
    ~PrivateSessionBus() {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    const QString& address() const { return address_; }
    QDBusConnection connect(const QString& name) const {
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QProcess daemon_;
    QString address_;
};

}  // namespace tarnwell::testing
