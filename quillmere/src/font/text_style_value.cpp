/*
 * Lets a text style be stored, compared and written out as a value.
 */
#include "quillmere/src/font/text_style_value.h"

namespace quillmere {

std::optional<Value> TextStyleValue::jsonForm() const {
    // HexArgb keeps the alpha, so opaque red becomes "#ffff0000".
    const Value color = style_.color ? Value(style_.color->name(QColor::HexArgb)) : Value();
    return ValueMap{{QStringLiteral("family"), style_.family},
                    {QStringLiteral("weight"), style_.weight},
                    {QStringLiteral("size"), style_.size},
                    {QStringLiteral("height"), optionalValue(style_.height)},
                    {QStringLiteral("color"), color}};
}

bool TextStyleValue::equals(const Value& other) const {
    const auto* same = other.as<TextStyleValue>();
    // The null test comes first, so a value of another kind is simply unequal.
    return same && same->style_ == style_;
}

QString TextStyleValue::toString() const {
    // jsonForm returns a map on every path, so it is dereferenced without a test.
    return QStringLiteral("TextStyle") + jsonForm()->toText();
}

}  // namespace quillmere
