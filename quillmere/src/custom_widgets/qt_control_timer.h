/*
 * Hands start, stop and the active state straight to a QTimer member, so starting a running timer
 * begins its interval anew and destroying the object ends it.
 */
#pragma once

#include <QTimer>

#include "quillmere/src/custom_widgets/i_control_timer.h"

namespace quillmere {

// A QTimer behind the control timer interface.
class QtControlTimer final : public IControlTimer {
    Q_OBJECT

public:
    QtControlTimer(bool singleShot, Qt::TimerType type);

    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

}  // namespace quillmere
