/*
 * Collects what a view's menu is styled by into one value; a null view gets the text scale and
 * otherwise the defaults.
 */
#include "menu_context.h"

#include <QWidget>

#include "core/presentation/device/system_text_scale.h"
#include "pull_down_button_theme.h"

namespace tarnwell {

MenuContext MenuContext::of(const QWidget* view) {
    MenuContext context;
    context.textScaleFactor = SystemTextScale::factor();
    if (view == nullptr) {
        return context;
    }
    // The first opaque background up the tree: the menu's list is see-through.
    for (const QWidget* at = view; at != nullptr; at = at->parentWidget()) {
        const QColor window = at->palette().color(QPalette::Window);
        if (window.alpha() == 255) {
            // Lightness runs from 0 to 255, so 127 counts as dark and 128 as light; without an
            // opaque ancestor the default stays.
            context.brightness = window.lightness() < 128 ? Brightness::dark : Brightness::light;
            break;
        }
    }
    context.buttonTheme = PullDownButtonTheme::maybeOf(view);
    return context;
}

}  // namespace tarnwell
