#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "mapview/i_frame_clock.h"

namespace tarnwell::mapview {

// Frames about sixty times a second from a precise timer, timed by a monotonic clock.
class TimerFrameClock : public IFrameClock {
    Q_OBJECT

public:
    explicit TimerFrameClock(QObject* parent = nullptr);

    qint64 nowMs() const override { return elapsed_.elapsed(); }
    void start() override;
    void stop() override { timer_.stop(); }

private:
    QElapsedTimer elapsed_;
    QTimer timer_;
};

}  // namespace tarnwell::mapview
