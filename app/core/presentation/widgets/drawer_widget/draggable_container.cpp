/*
 * Keeps hold of the shown page and starts its save when it is replaced, when the application
 * pauses and when either ends. The saves go through saveLogged(), a static coroutine that owns its
 * page and so can outlast this object. Once ended_ is set it is never cleared, and later triggers
 * save nothing.
 */
#include "draggable_container.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <exception>

#include "core/presentation/lifecycle/app_ending.h"
#include "core/presentation/lifecycle/app_lifecycle_observer.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/root_container/root_container.h"

namespace tarnwell {

namespace {

// The flag is shared because the save may finish after the waiting caller has timed out and
// returned; the guarded pointer is null by then. The flag is set before quit(), which does nothing
// to a loop that is not running yet.
[[nodiscard]] QCoro::Task<void> saveThenWake(QCoro::Task<void> saving, std::shared_ptr<bool> done,
                                             QPointer<QEventLoop> waiting) {
    co_await std::move(saving);
    *done = true;
    if (waiting) {
        waiting->quit();
    }
}

}  // namespace

DraggableContainer::DraggableContainer(QObject* parent) : QObject(parent) {
    observer_ = new AppLifecycleObserver(
        [this]() -> QCoro::Task<void> { return saveLogged(ended_ ? nullptr : rootContainer_); },
        std::make_shared<AppLifecycleStateNotifier>(), this);
    observer_->observeApplication();
    connect(&AppEnding::instance(), &AppEnding::ending, this, &DraggableContainer::saveBeforeQuit);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &DraggableContainer::saveBeforeQuit);
}

DraggableContainer::~DraggableContainer() {
    saveUnlessEnded(std::move(rootContainer_));
}

// Showing A, then A again, then B saves A once, at the third call. The new page is already stored
// when the save of the old one starts.
void DraggableContainer::hooksAutoSaveBuild(std::shared_ptr<RootContainer> shown) {
    if (rootContainer_ == shown) {
        return;
    }
    saveUnlessEnded(std::exchange(rootContainer_, std::move(shown)));
}

void DraggableContainer::saveUnlessEnded(std::shared_ptr<RootContainer> page) const {
    if (!ended_) {
        saveDetached(std::move(page));
    }
}

void DraggableContainer::saveBeforeQuit() {
    if (ended_) {
        return;
    }
    // Set before the notifier changes, so that a pause callback this sets off gets no page and
    // only the awaited save below runs. It also makes the second of the two ending signals do
    // nothing.
    ended_ = true;
    observer_->notifier().setValue(AppLifecycleState::paused);
    if (!rootContainer_) {
        return;
    }
    auto done = std::make_shared<bool>(false);
    QEventLoop waiting;
    runDetached(saveThenWake(saveLogged(rootContainer_), done, &waiting));
    // A save that finished without suspending has set the flag already; entering the loop then
    // would wait out the whole timeout, as its quit() has passed.
    if (!*done) {
        QTimer::singleShot(kQuitSaveTimeoutMs, &waiting, &QEventLoop::quit);
        waiting.exec();
    }
}

AppLifecycleState DraggableContainer::lifecycleState() const {
    return observer_->notifier().value();
}

void DraggableContainer::saveDetached(std::shared_ptr<RootContainer> page) {
    if (page) {
        runDetached(saveLogged(std::move(page)));
    }
}

QCoro::Task<void> DraggableContainer::saveLogged(std::shared_ptr<RootContainer> page) {
    if (!page) {
        co_return;
    }
    try {
        QCoro::Task<bool> saving = page->autoSave();
        co_await std::move(saving);
    } catch (const std::exception& error) {
        qWarning().noquote() << "Saving the open page failed:" << error.what();
    }
}

}  // namespace tarnwell
