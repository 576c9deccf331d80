/*
 * Passes an absent or empty answer, so that a blank optional question is not reported as too
 * short.
 */
#include "quillmere/src/validators/min_length_validator.h"

namespace quillmere {

std::optional<QString> MinLengthValidator::validate(const QString& label,
                                                    const std::optional<QString>& value) const {
    // With a length of 3, "ab" fails and "abc" passes. size() counts UTF-16 units, so a character
    // beyond U+FFFF counts twice.
    if (!value || value->isEmpty() || value->size() >= length_) {
        return std::nullopt;
    }
    return QStringLiteral("{label} must contain at least {length} characters")
        .replace(QStringLiteral("{label}"), label)
        .replace(QStringLiteral("{length}"), QString::number(length_));
}

ValueMap MinLengthValidator::toJson() const {
    return {{QStringLiteral("type"), kType}, {QStringLiteral("length"), length_}};
}

}  // namespace quillmere
