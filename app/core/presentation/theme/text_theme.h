#pragma once

#include "text_style.h"

namespace tarnwell {

// The text roles that screens take from the theme, each with its colour.
struct TextTheme {
    TextStyle headlineMedium;
    TextStyle headlineSmall;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
    TextStyle labelMedium;
    TextStyle labelSmall;
};

}  // namespace tarnwell
