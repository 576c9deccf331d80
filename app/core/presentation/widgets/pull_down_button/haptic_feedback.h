#pragma once

#include "i_haptic_feedback.h"

namespace tarnwell {

// Where the menu's selection clicks go: nowhere unless a sink is set.
class HapticFeedback {
public:
    static void selectionClick();
    // The sink must outlive its use; null restores the desktop's silence.
    static void setSink(IHapticFeedback* sink);
};

}  // namespace tarnwell
