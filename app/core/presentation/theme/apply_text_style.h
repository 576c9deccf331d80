#pragma once

#include "text_style.h"

class QWidget;

namespace tarnwell {

// Gives a view the font of a style and, when the style has one, its colour as text colour.
void applyTextStyle(QWidget* view, const TextStyle& style);

}  // namespace tarnwell
