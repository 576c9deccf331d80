#pragma once

#include <QColor>
#include <QSizeF>
#include <optional>

#include "quillmere/src/font/text_style.h"

namespace quillmere {

class ViewContext;

// Picks the engine's text style for the device and measures text in it.
class TextStyleManager {
public:
    // The tablet-portrait style on a tablet in portrait, else the first; its colour replaced by
    // the overriding one when given, and its size multiplied by the system's text scale.
    static TextStyle getTextStyle(const ViewContext& context, const TextStyle& style,
                                  const TextStyle& tabletPortraitStyle,
                                  std::optional<QColor> textOverridingColor = std::nullopt);

    // Width and height of the text laid out on one line, left to right, without a width limit.
    static QSizeF calculateTextSize(const QString& text, const TextStyle& style);
};

}  // namespace quillmere
