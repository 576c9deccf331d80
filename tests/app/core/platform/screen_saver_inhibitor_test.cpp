// Keeping the display awake through a screensaver service of the test's own, on a private
// session bus.
#include "core/platform/screen_saver_inhibitor.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>

#include "support/printers.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::finish;

// A bus daemon for this test alone: nothing of the desktop's session is touched.
class PrivateSessionBus {
public:
    // With --nofork the daemon stays the direct child of daemon_, so killing that process ends the
    // bus. The address comes as the first line on standard output. If the start or the output
    // takes longer than five seconds, address_ stays empty, which SetUp turns into a failure.
    PrivateSessionBus() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        if (daemon_.waitForStarted(5000) && daemon_.waitForReadyRead(5000)) {
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        }
    }
    ~PrivateSessionBus() {
        // Waiting after the kill keeps QProcess from being destroyed while its child still runs.
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }

    const QString& address() const { return address_; }
    // Qt keeps connections by name for the whole process, and a name already in use gives back the
    // existing connection instead of opening another.
    QDBusConnection connect(const QString& name) const {
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QProcess daemon_;
    QString address_;
};

}  // namespace

// The desktop's side: hands out cookies and notes each call; answers errors when told to.
class FakeScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;
    bool failing = false;

public slots:
    uint Inhibit(const QString& applicationName, const QString& reason) {
        // The call is noted before the failure check, so refused calls appear in the list too.
        calls << QStringLiteral("Inhibit %1 (%2)").arg(applicationName, reason);
        if (failing) {
            // Once an error reply is sent, QtDBus ignores the slot's return value, so the 0 below
            // never reaches the caller as a cookie.
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not now"));
            return 0;
        }
        // Counting starts from 40, so the first cookie granted is 41. A refused call uses up no
        // number.
        return ++lastCookie_;
    }
    void UnInhibit(uint cookie) { calls << QStringLiteral("UnInhibit %1").arg(cookie); }

private:
    uint lastCookie_ = 40;
};

namespace {

// The service and the inhibitor live in one process but on two connections, so their calls travel
// over the private bus. SetUp stops at the first step that fails, as each step needs the one
// before.
class ScreenSaverInhibitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus_.address().isEmpty()) << "dbus-daemon did not start";
        service_ = bus_.connect(QStringLiteral("screensaver-service"));
        ASSERT_TRUE(service_.isConnected());
        ASSERT_TRUE(service_.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        // ExportAllSlots publishes Inhibit and UnInhibit under the interface name given in
        // Q_CLASSINFO.
        ASSERT_TRUE(service_.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                            &screenSaver_, QDBusConnection::ExportAllSlots));
    }
    void TearDown() override {
        service_.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
        // Both names must be released, or the next test would get these old connections back
        // instead of ones to its own bus.
        QDBusConnection::disconnectFromBus(QStringLiteral("screensaver-service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("inhibitor"));
    }

    PrivateSessionBus bus_;
    // QDBusConnection has no default constructor; SetUp assigns the real connection.
    QDBusConnection service_{QString()};
    FakeScreenSaver screenSaver_;
};

TEST_F(ScreenSaverInhibitorTest, OnInhibitsOnceWithTheApplicationsNameAndOffReturnsTheCookie) {
    ScreenSaverInhibitor held(QStringLiteral("Tarnwell"),
                              bus_.connect(QStringLiteral("inhibitor")));
    EXPECT_TRUE(finish(held.setInhibited(true)));
    // Already inhibited, so this answers true without a second call to the service. The repeated
    // off below is silent in the same way, and the last on has to ask anew because cookie 41 was
    // given back.
    EXPECT_TRUE(finish(held.setInhibited(true)));
    EXPECT_FALSE(finish(held.setInhibited(false)));
    EXPECT_FALSE(finish(held.setInhibited(false)));
    EXPECT_TRUE(finish(held.setInhibited(true)));
    EXPECT_EQ(screenSaver_.calls,
              (QStringList{"Inhibit Tarnwell (Field work in progress)", "UnInhibit 41",
                           "Inhibit Tarnwell (Field work in progress)"}));
}

TEST_F(ScreenSaverInhibitorTest, CallsMadeTogetherRunOneAfterAnother) {
    ScreenSaverInhibitor held(QStringLiteral("Tarnwell"),
                              bus_.connect(QStringLiteral("inhibitor")));
    // All three tasks exist before any of them is finished. If they overlapped, the second could
    // ask for another cookie, and the off could run before 41 had arrived and leave the display
    // held.
    QCoro::Task<bool> on = held.setInhibited(true);
    QCoro::Task<bool> again = held.setInhibited(true);
    QCoro::Task<bool> off = held.setInhibited(false);
    EXPECT_TRUE(finish(std::move(on)));
    EXPECT_TRUE(finish(std::move(again)));
    EXPECT_FALSE(finish(std::move(off)));
    EXPECT_EQ(screenSaver_.calls,
              (QStringList{"Inhibit Tarnwell (Field work in progress)", "UnInhibit 41"}));
}

TEST_F(ScreenSaverInhibitorTest, AServiceThatErrsOrIsAbsentLeavesTheDisplayFree) {
    screenSaver_.failing = true;
    ScreenSaverInhibitor refused(QStringLiteral("Tarnwell"),
                                 bus_.connect(QStringLiteral("inhibitor")));
    EXPECT_FALSE(finish(refused.setInhibited(true)));
    // The refusal left no cookie, so switching off sends nothing and the list still has its single
    // entry.
    EXPECT_FALSE(finish(refused.setInhibited(false)));
    EXPECT_EQ(screenSaver_.calls, QStringList{"Inhibit Tarnwell (Field work in progress)"});

    // Only the service name goes away; the bus and the connection named "inhibitor" stay up, so
    // this case differs from having no bus at all.
    service_.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    ScreenSaverInhibitor withoutService(QStringLiteral("Tarnwell"),
                                        bus_.connect(QStringLiteral("inhibitor")));
    EXPECT_FALSE(finish(withoutService.setInhibited(true)));

    ScreenSaverInhibitor withoutBus(
        QStringLiteral("Tarnwell"),
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                      QStringLiteral("no-bus")));
    EXPECT_FALSE(finish(withoutBus.setInhibited(true)));
    EXPECT_FALSE(finish(withoutBus.setInhibited(false)));
    // TearDown does not know this name, so it is released here.
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

}  // namespace
}  // namespace tarnwell

#include "screen_saver_inhibitor_test.moc"
