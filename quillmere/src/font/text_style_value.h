#pragma once

#include "quillmere/src/core/value.h"
#include "quillmere/src/font/text_style.h"

namespace quillmere {

// A text style kept in the value store among a form's answers. Its JSON form lists the style's
// settings (the colour as #AARRGGBB text, unset ones as null), so a form that holds one can still
// be saved; read back, it is that map.
class TextStyleValue final : public ValueObject {
public:
    explicit TextStyleValue(TextStyle style) : style_(std::move(style)) {}

    const TextStyle& style() const { return style_; }

    std::optional<Value> jsonForm() const override;
    bool equals(const Value& other) const override;
    QString toString() const override;

private:
    TextStyle style_;
};

}  // namespace quillmere
