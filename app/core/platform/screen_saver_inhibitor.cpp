/*
 * Turns an on or off request into D-Bus calls, one request at a time. setInhibited waits for its
 * turn, calls inhibit or uninhibit only when cookie_ shows that a change is needed, then hands the
 * turn on through passTurn. cookie_ is the sole record of the hold: a failed call leaves it empty,
 * and the answer is then false.
 */
#include "screen_saver_inhibitor.h"

#include <QCoroDBusPendingCall>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(screenSaverLog, "tarnwell.platform.screensaver")

namespace tarnwell {

namespace {

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInhibitReason = QStringLiteral("Field work in progress");
// A desktop that does not answer must not hold the caller up for long.
constexpr int kScreenSaverTimeoutMs = 5000;

// The interface has the same name as the service, so one constant fills both places.
QDBusMessage screenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath,
                                          kScreenSaverService, method);
}

}  // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QString applicationName, QDBusConnection bus)
    : applicationName_(std::move(applicationName)), bus_(std::move(bus)) {
}

QCoro::Task<bool> ScreenSaverInhibitor::setInhibited(bool on) {
    // Goes straight on when nothing is running; otherwise the coroutine sits in waiting_ until
    // passTurn has it resumed.
    co_await Turn{this};
    busy_ = true;
    if (on && !cookie_) {
        co_await inhibit();
    } else if (!on && cookie_) {
        co_await uninhibit();
    }
    const bool held = cookie_.has_value();
    passTurn();
    co_return held;
}

// busy_ stays true while the turn is handed over. When call A ends with B queued, a call C that
// arrives before the event loop resumes B lines up behind B instead of overtaking it.
void ScreenSaverInhibitor::passTurn() {
    if (waiting_.empty()) {
        busy_ = false;
        return;
    }
    // The next call keeps the turn; it resumes from the event loop, not inside this one.
    const std::coroutine_handle<> next = waiting_.front();
    waiting_.pop_front();
    QMetaObject::invokeMethod(
        this, [next] { next.resume(); }, Qt::QueuedConnection);
}

QCoro::Task<void> ScreenSaverInhibitor::inhibit() {
    if (!bus_.isConnected()) {
        reportFailure(QStringLiteral("no session bus"));
        co_return;
    }
    QDBusMessage message = screenSaverCall(QStringLiteral("Inhibit"));
    message << applicationName_ << kInhibitReason;
    const QDBusPendingCall call = bus_.asyncCall(message, kScreenSaverTimeoutMs);
    const QDBusMessage reply = co_await call;
    // The cookie is the first argument, so a reply without one fails just as an error or a timeout
    // does.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        reportFailure(reply.errorMessage());
        co_return;
    }
    cookie_ = reply.arguments().constFirst().toUInt();
}

// Needs a cookie; setInhibited checks for one first.
QCoro::Task<void> ScreenSaverInhibitor::uninhibit() {
    QDBusMessage message = screenSaverCall(QStringLiteral("UnInhibit"));
    message << *cookie_;
    // The cookie is spent whatever the answer: a service that lost it holds nothing for us.
    cookie_.reset();
    const QDBusPendingCall call = bus_.asyncCall(message, kScreenSaverTimeoutMs);
    const QDBusMessage reply = co_await call;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        reportFailure(reply.errorMessage());
    }
}

// Warns once in the object's life, even if a call succeeds in between.
void ScreenSaverInhibitor::reportFailure(const QString& reason) {
    if (!failureReported_) {
        failureReported_ = true;
        qCWarning(screenSaverLog).noquote() << "The display cannot be held awake:" << reason;
    }
}

}  // namespace tarnwell
