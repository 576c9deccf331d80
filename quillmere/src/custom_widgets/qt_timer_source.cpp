/*
 * Supplies the clock and makes timers for the event loop, translating the interface's repeat and
 * precision choices into Qt's.
 */
#include "quillmere/src/custom_widgets/qt_timer_source.h"

#include <QDateTime>

#include "quillmere/src/custom_widgets/qt_control_timer.h"

namespace quillmere {

// Built at the first call and kept until the program ends; callers borrow it.
QtTimerSource& QtTimerSource::shared() {
    static QtTimerSource source;
    return source;
}

qint64 QtTimerSource::nowMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

// Anything but Repeat::once repeats; the caller owns the timer.
std::unique_ptr<IControlTimer> QtTimerSource::makeTimer(Repeat repeat, Precision precision) {
    return std::make_unique<QtControlTimer>(repeat == Repeat::once, precision == Precision::precise
                                                                        ? Qt::PreciseTimer
                                                                        : Qt::CoarseTimer);
}

}  // namespace quillmere
