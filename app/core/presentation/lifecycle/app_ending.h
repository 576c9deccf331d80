#pragma once

#include <QObject>

namespace tarnwell {

// Tells the views that the application ends while its services and its database still work:
// the module is told by the engine, whose window closes by the user, at SIGTERM or SIGINT, or at
// the end of the session. A listener may wait for its work (the save of an open form) before it
// returns; once all have returned the services and the database go.
class AppEnding : public QObject {
    Q_OBJECT
public:
    static AppEnding& instance();

    void announce() { emit ending(); }

signals:
    void ending();

private:
    AppEnding() = default;
};

}  // namespace tarnwell
