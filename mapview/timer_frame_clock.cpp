/*
 * Forwards a repeating timer to the frame signal; elapsed time counts from construction and runs
 * on through stop.
 */
#include "mapview/timer_frame_clock.h"

namespace tarnwell::mapview {
namespace {

constexpr int kFrameIntervalMs = 16;

}  // namespace

TimerFrameClock::TimerFrameClock(QObject* parent) : IFrameClock(parent) {
    elapsed_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kFrameIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &IFrameClock::frame);
}

void TimerFrameClock::start() {
    // Starting a running timer again would put off the next frame.
    if (!timer_.isActive()) {
        timer_.start();
    }
}

}  // namespace tarnwell::mapview
