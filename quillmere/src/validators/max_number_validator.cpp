/*
 * Checks an answer against an upper bound in stages: no answer passes, text that is not a number
 * is reported as invalid, and a number above the bound gets a message naming it.
 */
#include "quillmere/src/validators/max_number_validator.h"

#include "quillmere/src/validators/number_text.h"

namespace quillmere {

std::optional<QString> MaxNumberValidator::validate(const QString& label,
                                                    const std::optional<QString>& value) const {
    if (!value || value->isEmpty()) {
        return std::nullopt;
    }
    const std::optional<double> number = NumberText::readReal(*value);
    if (!number) {
        return QStringLiteral("{label} is invalid").replace(QStringLiteral("{label}"), label);
    }
    // The bound itself passes. A text such as 1e999 reads as infinity, so it fails every finite
    // bound.
    if (*number <= number_) {
        return std::nullopt;
    }
    // The bound is written as a real number: 5 reads 5.0.
    return QStringLiteral("{label} must be at most {number}")
        .replace(QStringLiteral("{label}"), label)
        .replace(QStringLiteral("{number}"), Value(number_).toText());
}

ValueMap MaxNumberValidator::toJson() const {
    return {{QStringLiteral("type"), kType}, {QStringLiteral("number"), number_}};
}

}  // namespace quillmere
