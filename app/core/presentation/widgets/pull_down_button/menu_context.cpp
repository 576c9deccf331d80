#include "menu_context.h"

#include <QWidget>

#include "core/presentation/device/system_text_scale.h"
#include "pull_down_button_theme.h"

namespace tarnwell {

MenuContext MenuContext::of(const QWidget* view) {
    MenuContext context;
    context.textScaleFactor = SystemTextScale::factor();
    if (view != nullptr) {
        const bool dark = view->palette().color(QPalette::Window).lightness() < 128;
        context.brightness = dark ? Brightness::dark : Brightness::light;
        context.buttonTheme = PullDownButtonTheme::maybeOf(view);
    }
    return context;
}

}  // namespace tarnwell
