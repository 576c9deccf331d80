#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>

#include "app_lifecycle_state_notifier.h"

namespace tarnwell {

// Passes the application's lifecycle changes to a notifier, and starts the callback, without
// waiting for it, at every change to paused.
class AppLifecycleObserver : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<QCoro::Task<void>()>;

    AppLifecycleObserver(Callback callback, std::shared_ptr<AppLifecycleStateNotifier> notifier,
                         QObject* parent = nullptr);

    void didChangeAppLifecycleState(AppLifecycleState state);
    // Hears the application's own state changes for as long as this observer lives.
    void observeApplication();

    AppLifecycleStateNotifier& notifier() const { return *notifier_; }

private:
    Callback callback_;
    std::shared_ptr<AppLifecycleStateNotifier> notifier_;
};

}  // namespace tarnwell
