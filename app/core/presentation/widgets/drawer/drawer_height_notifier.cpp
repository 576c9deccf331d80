/*
 * Stores the height before emitting, so a listener that reads height() in its slot gets the new
 * value.
 */
#include "drawer_height_notifier.h"

namespace tarnwell {

void DrawerHeightNotifier::setDrawerHeight(double height) {
    if (height == height_) {
        return;
    }
    height_ = height;
    emit changed();
}

void DrawerHeightNotifier::resetDrawerHeight() {
    setDrawerHeight(kInitialHeight);
}

}  // namespace tarnwell
