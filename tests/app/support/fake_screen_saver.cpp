/*
 * Notes each screensaver call as a line of text and answers Inhibit with rising cookies.
 */
#include "support/fake_screen_saver.h"

#include <QDBusError>

namespace tarnwell::testing {

uint FakeScreenSaver::Inhibit(const QString& applicationName, const QString& reason) {
    calls << QStringLiteral("Inhibit %1 (%2)").arg(applicationName, reason);
    if (failing) {
        // The caller gets this error as its reply; the 0 returned next is not sent.
        sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not now"));
        return 0;
    }
    return ++lastCookie_;
}

void FakeScreenSaver::UnInhibit(uint cookie) {
    calls << QStringLiteral("UnInhibit %1").arg(cookie);
}

}  // namespace tarnwell::testing
