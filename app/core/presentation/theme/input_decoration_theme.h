#pragma once

#include <QColor>
#include <QMargins>

#include "border_side.h"
#include "text_style.h"

namespace tarnwell {

// Text fields: outline borders by state, insets and the texts around the field.
struct InputDecorationTheme {
    double radius = 0;
    double gapPadding = 0;
    BorderSide border;
    BorderSide enabledBorder;
    BorderSide disabledBorder;
    BorderSide focusedBorder;
    BorderSide errorBorder;
    BorderSide focusedErrorBorder;
    QMargins contentPadding;
    bool labelFloats = false;
    int hintFadeMs = 0;
    QColor suffixIconColor;
    TextStyle helperStyle;
    TextStyle errorStyle;
    // Unset where the field takes the text theme's style.
    std::optional<TextStyle> labelStyle;
    std::optional<TextStyle> hintStyle;
};

}  // namespace tarnwell
