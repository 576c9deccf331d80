#pragma once

#include "quillmere/src/custom_widgets/i_timer_source.h"

namespace quillmere {

// Qt's timers of the UI thread's event loop and the system clock.
class QtTimerSource final : public ITimerSource {
public:
    // The one the controls use unless they are given another.
    static QtTimerSource& shared();

    qint64 nowMs() const override;
    std::unique_ptr<IControlTimer> makeTimer(Repeat repeat, Precision precision) override;
};

}  // namespace quillmere
