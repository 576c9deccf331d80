#pragma once

#include <QColor>
#include <QMargins>

#include "border_side.h"
#include "state_color.h"
#include "text_style.h"

namespace tarnwell {

struct ChipTheme {
    QColor background;
    QColor selectedBackground;
    QColor shadow;
    QColor selectedShadow;
    double elevation = 0;
    double pressElevation = 0;
    bool showCheckmark = false;
    QMargins padding;
    QMargins labelPadding;
    double radius = 0;
    TextStyle labelStyle;
    StateColor labelColor;
    double iconSize = 0;
    StateColor iconColor;

    // No border when selected; the error colour when in error and enabled; else the outline.
    BorderSide borderFor(const WidgetStates& states) const;
};

}  // namespace tarnwell
