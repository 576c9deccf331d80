/*
 * Holds a raised button's look; the text style can carry a colour besides foreground.
 */
#pragma once

#include <QColor>
#include <QMargins>

#include "text_style.h"

namespace tarnwell {

struct ElevatedButtonTheme {
    QColor background;
    QColor foreground;
    TextStyle text;
    double elevation = 0;
    QMargins padding;
    double radius = 0;
};

}  // namespace tarnwell
