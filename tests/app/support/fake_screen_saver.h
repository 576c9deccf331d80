#pragma once

#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace tarnwell::testing {

// The desktop's screensaver service: hands out cookies and notes each call; answers errors when
// told to. Registered on a bus under org.freedesktop.ScreenSaver at /org/freedesktop/ScreenSaver.
class FakeScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList calls;
    bool failing = false;

public slots:
    uint Inhibit(const QString& applicationName, const QString& reason);
    void UnInhibit(uint cookie);

private:
    uint lastCookie_ = 40;
};

}  // namespace tarnwell::testing
