#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace tarnwell::mapview {

// CSS colour texts as styles write them: "#rgb", "#rrggbb", "#rrggbbaa", "rgb()", "rgba()",
// "hsl()", "hsla()" and the colour names.
class StyleColor {
public:
    static std::optional<QColor> parse(const QString& text);
    // "rgba(r,g,b,a)", which parse() reads back.
    static QString text(const QColor& colour);
    // Each channel and alpha between `from` and `to` at `t` in [0, 1].
    static QColor mix(const QColor& from, const QColor& to, double t);
};

}  // namespace tarnwell::mapview
