#pragma once

#include "mapview/i_frame_clock.h"

namespace tarnwell::mapview::testing {

// A clock the test moves: each advance() is one frame, while the clock runs.
class SteppedFrameClock : public IFrameClock {
public:
    qint64 nowMs() const override { return now_; }
    void start() override { running_ = true; }
    void stop() override { running_ = false; }
    bool running() const { return running_; }

    void advance(qint64 ms) {
        now_ += ms;
        if (running_) {
            emit frame();
        }
    }

private:
    qint64 now_ = 1000;
    bool running_ = false;
};

}  // namespace tarnwell::mapview::testing
