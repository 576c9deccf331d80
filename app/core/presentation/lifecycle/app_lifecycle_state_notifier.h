#pragma once

#include <QObject>

#include "app_lifecycle_state.h"

namespace tarnwell {

// Holds the latest lifecycle state and tells its listeners when it changes.
class AppLifecycleStateNotifier : public QObject {
    Q_OBJECT
public:
    explicit AppLifecycleStateNotifier(AppLifecycleState initial = AppLifecycleState::resumed,
                                       QObject* parent = nullptr)
        : QObject(parent), value_(initial) {}

    AppLifecycleState value() const { return value_; }
    // Tells the listeners only when the state differs.
    void setValue(AppLifecycleState value);

signals:
    void changed(AppLifecycleState value);

private:
    AppLifecycleState value_;
};

}  // namespace tarnwell
