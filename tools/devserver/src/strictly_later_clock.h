#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <mutex>

namespace tarnwell::devserver {

// The time since the epoch (UTC) in whole units, every reading later than the one before, so
// that what happens one after another within one unit still comes in order.
template <typename Unit>
class StrictlyLaterClock {
public:
    std::int64_t tick() {
        const auto now =
            std::chrono::duration_cast<Unit>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        std::lock_guard lock(mutex_);
        last_ = std::max<std::int64_t>(now, last_ + 1);
        return last_;
    }

private:
    std::mutex mutex_;
    std::int64_t last_ = 0;
};

}  // namespace tarnwell::devserver
