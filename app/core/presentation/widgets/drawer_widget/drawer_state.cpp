/*
 * Gives each kind of drawer state its size, up to 1.0 when expanded, and derives visibility from
 * it: collapsed, at 0.1, still counts as visible, while reset and close do not.
 */
#include "drawer_state.h"

namespace tarnwell {

double DrawerState::size() const {
    switch (kind_) {
        case Kind::initView:
        case Kind::defaultView:
            return 0.4;
        case Kind::collapsed:
            return 0.1;
        case Kind::expanded:
            return 1.0;
        case Kind::initial:
        case Kind::reset:
        case Kind::close:
            return 0.0;
    }
    return 0.0;
}

bool DrawerState::isVisible() const {
    return size() > 0.0;
}

}  // namespace tarnwell
