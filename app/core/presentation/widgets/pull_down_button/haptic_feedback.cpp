/*
 * Forwards selection clicks to one process-wide sink, held as a plain pointer and never deleted
 * here.
 */
#include "haptic_feedback.h"

namespace tarnwell {

namespace {

IHapticFeedback* currentSink = nullptr;

}  // namespace

void HapticFeedback::selectionClick() {
    if (currentSink != nullptr) {
        currentSink->selectionClick();
    }
}

void HapticFeedback::setSink(IHapticFeedback* sink) {
    currentSink = sink;
}

}  // namespace tarnwell
