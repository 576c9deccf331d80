/*
 * Tests states by membership, so further ones change nothing: {selected, error} has no border, and
 * {error, disabled} gets the grey outline.
 */
#include "chip_theme.h"

namespace tarnwell {

BorderSide ChipTheme::borderFor(const WidgetStates& states) const {
    if (states.contains(WidgetState::selected)) {
        return BorderSide::none();
    }
    if (states.contains(WidgetState::error) && !states.contains(WidgetState::disabled)) {
        return BorderSide{QColor(0xE6, 0x00, 0x60), 1};
    }
    return BorderSide{QColor(0xCC, 0xD3, 0xE2), 1};
}

}  // namespace tarnwell
