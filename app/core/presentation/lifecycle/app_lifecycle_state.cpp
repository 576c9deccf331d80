/*
 * Folds Qt's application states into two: active gives resumed, the other three give paused.
 */
#include "app_lifecycle_state.h"

namespace tarnwell {

AppLifecycleState appLifecycleStateOf(Qt::ApplicationState state) {
    switch (state) {
        case Qt::ApplicationSuspended:
        case Qt::ApplicationHidden:
        case Qt::ApplicationInactive:
            return AppLifecycleState::paused;
        case Qt::ApplicationActive:
            break;
    }
    // A value outside the listed cases also ends here as resumed.
    return AppLifecycleState::resumed;
}

}  // namespace tarnwell
