/*
 * Stores the new state before emitting, so listeners that read isExpanded see it.
 */
#include "expand_controller.h"

namespace tarnwell {

void ExpandController::setExpanded(bool expanded) {
    if (expanded == expanded_) {
        return;
    }
    expanded_ = expanded;
    emit changed();
}

}  // namespace tarnwell
