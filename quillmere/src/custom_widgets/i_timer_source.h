#pragma once

#include <QtGlobal>
#include <memory>

#include "quillmere/src/custom_widgets/i_control_timer.h"

namespace quillmere {

// Where the controls' timers and their clock come from: Qt's timers and the wall clock in the
// application, a source that tests advance by hand.
class ITimerSource {
public:
    enum class Repeat { once, periodic };
    // Precise timers keep millisecond periods; coarse ones may drift a little for less wake-up.
    enum class Precision { coarse, precise };

    virtual ~ITimerSource() = default;

    // Whole milliseconds since the Unix epoch.
    virtual qint64 nowMs() const = 0;
    virtual std::unique_ptr<IControlTimer> makeTimer(Repeat repeat,
                                                     Precision precision = Precision::coarse) = 0;
};

}  // namespace quillmere
