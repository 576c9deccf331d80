#pragma once

#include "i_delay.h"

namespace tarnwell {

// Waits on the event loop for the whole duration.
class TimerDelay final : public IDelay {
public:
    [[nodiscard]] QCoro::Task<void> wait(std::chrono::milliseconds duration) override;
};

}  // namespace tarnwell
