#pragma once

#include <optional>

class QWidget;

namespace tarnwell {

enum class Brightness { light, dark };

class PullDownButtonTheme;

// What the menu's themes and sizes are resolved against: the theme's brightness, the system text
// scale and the button-wide theme in force, read once from a view.
struct MenuContext {
    Brightness brightness = Brightness::light;
    double textScaleFactor = 1.0;
    const PullDownButtonTheme* buttonTheme = nullptr;

    // The brightness of the view's palette, the shell's text scale and the button-wide theme of
    // the view's ancestors.
    static MenuContext of(const QWidget* view);

    bool isDark() const { return brightness == Brightness::dark; }
};

}  // namespace tarnwell
