#pragma once

#include <QPalette>
#include <QString>

#include "theme_data.h"

class QWidget;

namespace tarnwell {

// Turns a theme into what Qt styles views with: a palette, a default font and a style sheet
// with one rule per text role and per themed component.
class ThemeStyleSheet {
public:
    static QPalette palette(const ThemeData& theme);
    static QString styleSheet(const ThemeData& theme);
    // The rule body for a text style: family, weight, size and colour.
    static QString declarations(const TextStyle& style);
    // The style sheet on the root view; palette and default font for the whole application.
    static void apply(QWidget* root, const ThemeData& theme);
};

}  // namespace tarnwell
