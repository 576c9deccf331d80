#pragma once

#include <QCoroTask>
#include <chrono>

namespace tarnwell {

// A pause in a chain of awaited steps; tests put one in that does not wait.
class IDelay {
public:
    virtual ~IDelay() = default;

    [[nodiscard]] virtual QCoro::Task<void> wait(std::chrono::milliseconds duration) = 0;
};

}  // namespace tarnwell
