#pragma once

#include <coroutine>
#include <deque>

namespace tarnwell {

// A mutex for coroutines on one thread: lock() suspends until the holder unlocks, and waiters
// get it in the order they asked.
class AsyncMutex {
public:
    struct LockAwaiter {
        AsyncMutex& mutex;
        bool await_ready() const noexcept { return !mutex.locked_ && (mutex.locked_ = true); }
        void await_suspend(std::coroutine_handle<> handle) { mutex.waiters_.push_back(handle); }
        void await_resume() const noexcept {}
    };

    LockAwaiter lock() { return LockAwaiter{*this}; }
    bool isLocked() const { return locked_; }

    // Hands the lock to the next waiter, who resumes at once.
    void unlock() {
        if (waiters_.empty()) {
            locked_ = false;
            return;
        }
        std::coroutine_handle<> next = waiters_.front();
        waiters_.pop_front();
        next.resume();
    }

private:
    bool locked_ = false;
    std::deque<std::coroutine_handle<>> waiters_;
};

}  // namespace tarnwell
