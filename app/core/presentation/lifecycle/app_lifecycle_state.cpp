#include "app_lifecycle_state.h"

namespace tarnwell {

AppLifecycleState appLifecycleStateOf(Qt::ApplicationState state) {
    switch (state) {
        case Qt::ApplicationSuspended:
            return AppLifecycleState::paused;
        case Qt::ApplicationHidden:
            return AppLifecycleState::hidden;
        case Qt::ApplicationInactive:
            return AppLifecycleState::inactive;
        case Qt::ApplicationActive:
            break;
    }
    return AppLifecycleState::resumed;
}

}  // namespace tarnwell
