#pragma once

#include <QString>
#include <cstddef>

namespace tarnwell {

// One glyph of the icon font: the family name of its face, its code point, and whether it is a
// placeholder (its face is not installed or does not draw the icon's style). Never mirrored in
// right-to-left text, and with no fallback faces. Compares and hashes by all three.
class IconGlyph {
public:
    IconGlyph(QString fontFamily, char32_t codePoint, bool placeholder = false)
        : fontFamily_(std::move(fontFamily)), codePoint_(codePoint), placeholder_(placeholder) {}

    const QString& fontFamily() const { return fontFamily_; }
    char32_t codePoint() const { return codePoint_; }
    bool isPlaceholder() const { return placeholder_; }

    // "IconGlyph(U+F3C5, FontAwesomeSolid)", with ", placeholder" before the bracket for one.
    QString toString() const;

    bool operator==(const IconGlyph&) const = default;

private:
    QString fontFamily_;
    char32_t codePoint_;
    bool placeholder_;
};

std::size_t qHash(const IconGlyph& glyph, std::size_t seed = 0);

}  // namespace tarnwell
