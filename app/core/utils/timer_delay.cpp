/*
 * Suspends the calling coroutine on a timer, leaving the event loop free.
 */
#include "timer_delay.h"

#include <QCoroTimer>

namespace tarnwell {

QCoro::Task<void> TimerDelay::wait(std::chrono::milliseconds duration) {
    co_await QCoro::sleepFor(duration);
}

}  // namespace tarnwell
