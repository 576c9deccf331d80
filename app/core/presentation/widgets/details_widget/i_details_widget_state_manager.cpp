/*
 * Moves one page type between window, drawer and closed. Each update writes both flags, so it
 * works from whatever state came before and repeating it changes nothing.
 */
#include "i_details_widget_state_manager.h"

#include <typeinfo>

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

bool IDetailsWidgetStateManager::operator==(const IDetailsWidgetStateManager& other) const {
    return typeid(*this) == typeid(other) && drawerActive_ == other.drawerActive_
           && windowActive_ == other.windowActive_;
}

}  // namespace tarnwell
