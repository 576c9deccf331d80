#pragma once

#include <functional>

#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// Whole or decimal numbers of a number question, written with the question's number format, so
// that values that show alike are the same value.
class NumberValueConverter final : public PropertyValueConverter<Number> {
public:
    using Formatter = std::function<QString(const Number&)>;

    // Once; a second setting is a programming error (std::logic_error). A formatter that groups
    // digits makes the converter read commas as grouping, so what it writes reads back.
    void setFormatter(Formatter formatter, bool groupsDigits = false);

    // A whole number, else a decimal number; commas only as the formatter's grouping.
    Optional parseValue(const QString& text) const override;
    // Needs the formatter (else std::logic_error); none gives the empty text.
    QString valueAsString(const Optional& value) const override;

private:
    Formatter formatter_;
    bool groupsDigits_ = false;
};

}  // namespace quillmere
