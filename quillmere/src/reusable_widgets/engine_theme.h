#pragma once

#include <QColor>
#include <optional>

#include "quillmere/src/font/text_style.h"

namespace quillmere {

// The slots of the host's theme that the engine's views read. The engine sets no theme of its
// own: the host fills one for each device class and hands it down with every form.
struct EngineTheme {
    struct ColorScheme {
        QColor surface = Qt::white;
        QColor onSurface;
        QColor primary;
        QColor primaryDark;
        QColor onPrimary;
        QColor error;
        QColor onError;
        QColor shadow;
        QColor disabled;
        QColor divider;
        QColor hint;
        // Absent when the host's scheme has none; views fall back to primary and surface.
        std::optional<QColor> primaryContainer;
        std::optional<QColor> surfaceContainer;
        std::optional<QColor> secondary;
        std::optional<QColor> secondaryContainer;
    };

    struct TextTheme {
        TextStyle headlineMedium;
        TextStyle headlineSmall;
        TextStyle labelLarge;
        TextStyle titleMedium;
        TextStyle bodyMedium;
        TextStyle bodySmall;
    };

    struct ElevatedButtonStyle {
        QColor background;
        QColor foreground;
        TextStyle text;
        double elevation = 0;
        double radius = 0;
    };

    ColorScheme colorScheme;
    TextTheme textTheme;
    // Absent when the host's theme has no style for filled buttons.
    std::optional<ElevatedButtonStyle> elevatedButton;
    // The help line under a field.
    TextStyle helperStyle;
    // The colour of a focused input's border; absent when the host's theme has none.
    std::optional<QColor> focusedInputBorder;

    bool operator==(const EngineTheme& other) const;
};

}  // namespace quillmere
