/*
 * Holds a drop-down menu's look as plain values: text styles, insets, colours and the hint's fade
 * time in milliseconds.
 */
#pragma once

#include <QColor>
#include <QMargins>

#include "text_style.h"

namespace tarnwell {

struct DropdownMenuTheme {
    TextStyle textStyle;
    TextStyle labelStyle;
    TextStyle hintStyle;
    int hintFadeMs = 0;
    bool labelFloats = false;
    QMargins contentPadding;
    QColor suffixIconColor;
    QColor menuBackground;
    QColor surfaceTint;
};

}  // namespace tarnwell
