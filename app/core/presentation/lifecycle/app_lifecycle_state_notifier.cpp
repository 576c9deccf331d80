/*
 * Stores the new state before signalling, so a listener that calls value() reads the new one.
 */
#include "app_lifecycle_state_notifier.h"

namespace tarnwell {

void AppLifecycleStateNotifier::setValue(AppLifecycleState value) {
    if (value == value_) {
        return;
    }
    value_ = value;
    emit changed(value_);
}

}  // namespace tarnwell
