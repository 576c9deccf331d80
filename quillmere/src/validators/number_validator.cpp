/*
 * Passes an absent or empty answer, then requires text that reads as a number; a fraction where
 * decimals are not allowed gives the same message as text that is no number.
 */
#include "quillmere/src/validators/number_validator.h"

#include <cmath>

#include "quillmere/src/validators/number_text.h"

namespace quillmere {

std::optional<QString> NumberValidator::validate(const QString& label,
                                                 const std::optional<QString>& value) const {
    if (!value || value->isEmpty()) {
        return std::nullopt;
    }
    const std::optional<double> number = NumberText::readReal(*value);
    // Judged by value, not spelling: 5.0 and 1e2 are whole, 5.5 is not.
    const bool whole = number && std::trunc(*number) == *number;
    if (number && (allowDecimal_ || whole)) {
        return std::nullopt;
    }
    return QStringLiteral("{label} is invalid").replace(QStringLiteral("{label}"), label);
}

ValueMap NumberValidator::toJson() const {
    return {{QStringLiteral("type"), kType}, {QStringLiteral("allowDecimal"), allowDecimal_}};
}

}  // namespace quillmere
