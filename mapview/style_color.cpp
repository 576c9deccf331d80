/*
 * Turns CSS colour texts into QColor and back, and blends two colours. A text is first tried as a
 * function call, whose comma-separated parts are read one by one; whatever does not have that
 * shape goes to Qt's own parser. Unreadable input gives nullopt at each stage, while numbers out
 * of range are clamped.
 */
#include "mapview/style_color.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace tarnwell::mapview {
namespace {

// Reads a number or a percentage onto 0 to `scale`, so with scale 255 "50%" gives 127.5 and "300"
// gives 255. As results are never below 0, -1 can mark unreadable text.
double channelOf(QString part, double scale) {
    part = part.trimmed();
    bool ok = false;
    if (part.endsWith(QLatin1Char('%'))) {
        const double percent = part.chopped(1).toDouble(&ok);
        return ok ? std::clamp(percent / 100.0, 0.0, 1.0) * scale : -1.0;
    }
    const double value = part.toDouble(&ok);
    return ok ? std::clamp(value, 0.0, scale) : -1.0;
}

std::optional<QColor> functional(const QString& name, const QStringList& parts) {
    const bool hasAlpha = name.endsWith(QLatin1Char('a'));
    if (parts.size() != (hasAlpha ? 4 : 3)) {
        return std::nullopt;
    }
    const double alpha = hasAlpha ? channelOf(parts[3], 1.0) : 1.0;
    if (alpha < 0.0) {
        return std::nullopt;
    }
    if (name.startsWith(QLatin1String("rgb"))) {
        const double r = channelOf(parts[0], 255.0);
        const double g = channelOf(parts[1], 255.0);
        const double b = channelOf(parts[2], 255.0);
        if (r < 0 || g < 0 || b < 0) {
            return std::nullopt;
        }
        return QColor::fromRgbF(float(r / 255.0), float(g / 255.0), float(b / 255.0), float(alpha));
    }
    bool ok = false;
    const double hue = parts[0].trimmed().toDouble(&ok);
    const double saturation = channelOf(parts[1], 1.0);
    const double lightness = channelOf(parts[2], 1.0);
    if (!ok || saturation < 0 || lightness < 0) {
        return std::nullopt;
    }
    // The inner fmod keeps the sign, so adding 360 and wrapping again brings negative hues into
    // range: -90 becomes 270, then 0.75 of a turn.
    const double turned = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 360.0;
    return QColor::fromHslF(float(turned), float(saturation), float(lightness), float(alpha));
}

}  // namespace

std::optional<QColor> StyleColor::parse(const QString& text) {
    static const QRegularExpression kFunction(
        QStringLiteral("^\\s*(rgba?|hsla?)\\s*\\(([^)]*)\\)\\s*$"));
    const QRegularExpressionMatch match = kFunction.match(text.toLower());
    if (match.hasMatch()) {
        return functional(match.captured(1), match.captured(2).split(QLatin1Char(',')));
    }
    QString trimmed = text.trimmed();
    // Only the nine-character form is reordered, so "#11223380" becomes "#80112233".
    if (trimmed.startsWith(QLatin1Char('#')) && trimmed.size() == 9) {
        // CSS puts alpha last; Qt's "#aarrggbb" first.
        trimmed = QLatin1Char('#') + trimmed.right(2) + trimmed.mid(1, 6);
    }
    const QColor colour = QColor::fromString(trimmed);
    if (!colour.isValid()) {
        return std::nullopt;
    }
    return colour;
}

QString StyleColor::text(const QColor& colour) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alphaF());
}

// Blends linearly, channel by channel, without premultiplying by alpha; `t` is not clamped here.
QColor StyleColor::mix(const QColor& from, const QColor& to, double t) {
    const auto at = [t](float a, float b) {
        return float(a + (b - a) * t);
    };
    return QColor::fromRgbF(at(from.redF(), to.redF()), at(from.greenF(), to.greenF()),
                            at(from.blueF(), to.blueF()), at(from.alphaF(), to.alphaF()));
}

}  // namespace tarnwell::mapview
