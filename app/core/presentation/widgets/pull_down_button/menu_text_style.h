#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

namespace tarnwell {

// A text style of the pull-down menu whose fields may each be left out, so that a given style can
// be merged over a default one: the given fields win, the missing ones keep the default's.
struct MenuTextStyle {
    std::optional<QString> family;
    std::optional<int> weight;
    std::optional<double> size;
    std::optional<double> letterSpacing;
    // Line height as a multiple of the size.
    std::optional<double> height;
    std::optional<QColor> color;

    MenuTextStyle mergedOver(const MenuTextStyle& base) const;
    MenuTextStyle withColor(const QColor& newColor) const;
    // The font at the size multiplied by the text scale factor.
    QFont toFont(double textScaleFactor = 1.0) const;

    bool operator==(const MenuTextStyle&) const = default;
};

size_t qHash(const MenuTextStyle& style, size_t seed = 0);

}  // namespace tarnwell
