#pragma once

#include <QCoroTask>
#include <algorithm>
#include <chrono>
#include <coroutine>
#include <cstdint>
#include <vector>

#include "core/utils/i_delay.h"

namespace tarnwell::testing {

// Pauses on a clock that moves only when the test moves it: a wait ends once the clock reaches
// its end, so a test sees what happens at each moment of a timed sequence without waiting.
// Waits that end at the same moment end in the order they began.
class ManualClock final : public IDelay {
public:
    using Duration = std::chrono::milliseconds;

    Duration now() const { return now_; }
    std::size_t pendingWaits() const { return waiters_.size(); }

    [[nodiscard]] QCoro::Task<void> wait(Duration duration) override {
        co_await Awaiter{*this, now_ + duration};
    }

    // Moves the clock on by the duration; each wait due on the way ends at its own moment, and
    // so do the waits that those start and that fall due before the clock stops.
    void advance(Duration duration) {
        const Duration target = now_ + duration;
        while (!waiters_.empty()) {
            const auto first = std::min_element(waiters_.begin(), waiters_.end());
            if (first->end > target) {
                break;
            }
            const Waiter due = *first;
            waiters_.erase(first);
            now_ = due.end;
            due.handle.resume();
        }
        now_ = target;
    }

    // Moves the clock from one wait's end to the next until nothing waits.
    void runUntilIdle() {
        while (!waiters_.empty()) {
            const auto first = std::min_element(waiters_.begin(), waiters_.end());
            advance(first->end - now_);
        }
    }

private:
    struct Waiter {
        Duration end;
        std::uint64_t order;
        std::coroutine_handle<> handle;

        bool operator<(const Waiter& other) const {
            return end != other.end ? end < other.end : order < other.order;
        }
    };

    struct Awaiter {
        ManualClock& clock;
        Duration end;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) {
            clock.waiters_.push_back({end, clock.nextOrder_++, handle});
        }
        void await_resume() const noexcept {}
    };

    Duration now_{0};
    std::uint64_t nextOrder_ = 0;
    std::vector<Waiter> waiters_;
};

}  // namespace tarnwell::testing
