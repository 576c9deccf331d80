/*
 * Merges partly filled text styles, turns them into fonts and hashes them. Fields missing on both
 * sides of a merge stay missing, and fallbacks come in only when toFont() or qHash() needs a
 * value. The font carries neither the line height nor the colour, so users of the style must apply
 * those themselves.
 */
#include "menu_text_style.h"

#include <QHash>
#include <QHashFunctions>

namespace tarnwell {

namespace {

template <typename T>
std::optional<T> either(const std::optional<T>& given, const std::optional<T>& base) {
    return given ? given : base;
}

}  // namespace

MenuTextStyle MenuTextStyle::mergedOver(const MenuTextStyle& base) const {
    return MenuTextStyle{either(family, base.family), either(weight, base.weight),
                         either(size, base.size),     either(letterSpacing, base.letterSpacing),
                         either(height, base.height), either(color, base.color)};
}

MenuTextStyle MenuTextStyle::withColor(const QColor& newColor) const {
    MenuTextStyle copy = *this;
    copy.color = newColor;
    return copy;
}

QFont MenuTextStyle::toFont(double textScaleFactor) const {
    QFont font;
    if (family && !family->isEmpty()) {
        font.setFamilies({*family});
    }
    font.setWeight(QFont::Weight(weight.value_or(400)));
    // Size 14 at a scale of 1.3 is 18.2, rounded to 18. QFont rejects pixel sizes of zero or less,
    // hence the floor of 1.
    font.setPixelSize(qMax(1, qRound(size.value_or(14) * textScaleFactor)));
    if (letterSpacing) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
    }
    return font;
}

size_t qHash(const MenuTextStyle& style, size_t seed) {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, style.family.value_or(QString()));
    seed = combine(seed, style.weight.value_or(-1));
    seed = combine(seed, style.size.value_or(-1));
    seed = combine(seed, style.letterSpacing.value_or(-1e9));
    seed = combine(seed, style.height.value_or(-1));
    seed = combine(seed, style.color ? style.color->rgba() : 0u);
    // Feeds in whether a colour is given, as a missing one and transparent black both contribute 0
    // above.
    return combine(seed, style.color.has_value());
}

}  // namespace tarnwell
