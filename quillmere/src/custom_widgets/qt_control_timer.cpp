/*
 * Wraps a QTimer whose mode and precision are fixed at construction and passes its timeout on as
 * the interface's own signal.
 */
#include "quillmere/src/custom_widgets/qt_control_timer.h"

namespace quillmere {

QtControlTimer::QtControlTimer(bool singleShot, Qt::TimerType type) {
    timer_.setSingleShot(singleShot);
    timer_.setTimerType(type);
    connect(&timer_, &QTimer::timeout, this, &IControlTimer::timeout);
}

}  // namespace quillmere
