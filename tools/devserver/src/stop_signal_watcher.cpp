#include "stop_signal_watcher.h"

#include <pthread.h>

namespace tarnwell::devserver {

StopSignalWatcher::StopSignalWatcher() {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals_, &previousMask_);
}

StopSignalWatcher::~StopSignalWatcher() {
    finish();
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void StopSignalWatcher::finish() {
    if (!thread_.joinable()) {
        return;
    }
    // Wakes the watcher when no signal came, without running onStop; once a signal came the
    // thread has left sigwait and this one is dropped with it.
    closing_ = true;
    pthread_kill(thread_.native_handle(), SIGTERM);
    thread_.join();
}

void StopSignalWatcher::start(std::function<void()> onStop) {
    thread_ = std::thread([this, onStop = std::move(onStop)] {
        int received = 0;
        sigwait(&signals_, &received);
        if (!closing_) {
            onStop();
        }
    });
}

}  // namespace tarnwell::devserver
