/*
 * Feeds application state changes into the shared notifier and starts the callback on a pause.
 */
#include "app_lifecycle_observer.h"

#include <QGuiApplication>

#include "core/presentation/utils/detached_task.h"

namespace tarnwell {

AppLifecycleObserver::AppLifecycleObserver(Callback callback,
                                           std::shared_ptr<AppLifecycleStateNotifier> notifier,
                                           QObject* parent)
    : QObject(parent), callback_(std::move(callback)), notifier_(std::move(notifier)) {
}

void AppLifecycleObserver::didChangeAppLifecycleState(AppLifecycleState state) {
    // The notifier is set first, so it already holds paused when the callback starts.
    notifier_->setValue(state);
    // This looks at the state passed in, not at whether the notifier changed: paused twice in a
    // row starts the callback twice.
    if (state == AppLifecycleState::paused && callback_) {
        runDetached(callback_());
    }
}

void AppLifecycleObserver::observeApplication() {
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                didChangeAppLifecycleState(appLifecycleStateOf(state));
            });
}

}  // namespace tarnwell
