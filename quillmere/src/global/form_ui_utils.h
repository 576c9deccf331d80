#pragma once

#include <QColor>

namespace quillmere {

// Shared colour rules of the engine's views.
class FormUiUtils {
public:
    // Nested layout groups alternate: an odd nesting level takes the theme's shadow colour
    // (black when the theme sets none, an invalid colour), an even one its surface colour.
    static QColor getLayoutGroupBackgroundColor(int layoutGroupLevel, const QColor& shadow,
                                                const QColor& surface);
};

}  // namespace quillmere
