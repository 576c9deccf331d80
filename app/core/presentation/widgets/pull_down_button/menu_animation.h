#pragma once

#include <QEasingCurve>

namespace tarnwell {

// The curves and derived values of the menu's opening and closing.
class MenuAnimation {
public:
    static constexpr int kDurationMs = 300;

    // Opening: overshoots 1 slightly before settling.
    static QEasingCurve forwardCurve();
    // Closing: an ease-in.
    static QEasingCurve reverseCurve();
    // The width container's own change.
    static QEasingCurve containerCurve();

    // The route's value clamped to 0..1, for the fades, the reveal and the shadow.
    static double clamped(double value);
    // The shadow's share: none in the first third of the opening, linear to full after it.
    static double shadowProgress(double clampedValue);
};

}  // namespace tarnwell
