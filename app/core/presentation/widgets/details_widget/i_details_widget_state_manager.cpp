#include "i_details_widget_state_manager.h"

namespace tarnwell {

void IDetailsWidgetStateManager::openWindowStateUpdate() {
    windowActive_ = true;
    drawerActive_ = false;
}

void IDetailsWidgetStateManager::openDrawerStateUpdate() {
    drawerActive_ = true;
    windowActive_ = false;
}

void IDetailsWidgetStateManager::closeDetailsWidgetStateUpdate() {
    drawerActive_ = false;
    windowActive_ = false;
}

}  // namespace tarnwell
