#pragma once

#include <signal.h>
#include <atomic>
#include <functional>
#include <thread>

namespace tarnwell::devserver {

// Turns SIGINT and SIGTERM into a call on an ordinary thread, where stopping the server is safe,
// unlike in a signal handler. Construct it before any other thread starts: the signals are
// blocked in the constructing thread and in every thread started from it afterwards.
class StopSignalWatcher {
public:
    StopSignalWatcher();
    ~StopSignalWatcher();

    StopSignalWatcher(const StopSignalWatcher&) = delete;
    StopSignalWatcher& operator=(const StopSignalWatcher&) = delete;

    // onStop runs once, on the watcher's thread, at the first signal.
    void start(std::function<void()> onStop);
    // Ends the watcher's thread; onStop has returned or never runs once this returns, so what
    // it uses may then go.
    void finish();

private:
    sigset_t signals_;
    sigset_t previousMask_;
    std::atomic<bool> closing_{false};
    std::thread thread_;
};

}  // namespace tarnwell::devserver
