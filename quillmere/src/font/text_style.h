#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

namespace quillmere {

// A text style of the application's and the engine's views: family (empty for the platform's
// default font), weight (100 to 900), size in logical pixels and line height as a multiple of the
// size (unset: the font's own). Without a colour the text takes the colour around it.
struct TextStyle {
    QString family;
    int weight = 400;
    double size = 14;
    std::optional<double> height;
    std::optional<QColor> color;

    TextStyle copyWith(std::optional<double> newSize, std::optional<double> newHeight = {},
                       std::optional<QColor> newColor = {}) const {
        TextStyle copy = *this;
        copy.size = newSize.value_or(size);
        if (newHeight) {
            copy.height = newHeight;
        }
        if (newColor) {
            copy.color = newColor;
        }
        return copy;
    }

    TextStyle withColor(QColor newColor) const {
        TextStyle copy = *this;
        copy.color = newColor;
        return copy;
    }

    TextStyle withSize(double newSize) const {
        TextStyle copy = *this;
        copy.size = newSize;
        return copy;
    }

    TextStyle withWeight(int newWeight) const {
        TextStyle copy = *this;
        copy.weight = newWeight;
        return copy;
    }

    // The font of this style; the family stays the default one when the style names none.
    QFont toFont(const QFont& base = QFont()) const {
        QFont font = base;
        if (!family.isEmpty()) {
            font.setFamilies({family});
        }
        font.setWeight(QFont::Weight(weight));
        font.setPixelSize(qMax(1, qRound(size)));
        return font;
    }

    bool operator==(const TextStyle&) const = default;
};

}  // namespace quillmere
