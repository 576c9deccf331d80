#pragma once

#include <QColor>

#include "checkbox_theme.h"
#include "chip_theme.h"
#include "color_scheme.h"
#include "color_swatch.h"
#include "dropdown_menu_theme.h"
#include "elevated_button_theme.h"
#include "input_decoration_theme.h"
#include "text_theme.h"

namespace tarnwell {

// One visual theme: colours, text roles and the looks of the components.
struct ThemeData {
    ColorScheme colorScheme;
    ColorSwatch primarySwatch;
    QColor primaryColor;
    QColor primaryColorDark;
    QColor disabledColor;
    QColor scaffoldBackground;
    ElevatedButtonTheme elevatedButton;
    CheckboxTheme checkbox;
    InputDecorationTheme inputDecoration;
    TextTheme textTheme;
    ChipTheme chip;
    double iconSize = 24;
    // The toolkit's icon colour of a light theme: black at 87 %.
    QColor iconColor = QColor(0, 0, 0, 0xDD);
    DropdownMenuTheme dropdownMenu;
};

}  // namespace tarnwell
