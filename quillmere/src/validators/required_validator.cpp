/*
 * Rejects an absent answer and one that is empty after trimming, such as three spaces, so a blank
 * that the length check lets through is caught here.
 */
#include "quillmere/src/validators/required_validator.h"

namespace quillmere {

std::optional<QString> RequiredValidator::validate(const QString& label,
                                                   const std::optional<QString>& value) const {
    if (value && !value->trimmed().isEmpty()) {
        return std::nullopt;
    }
    return QStringLiteral("{label} is required").replace(QStringLiteral("{label}"), label);
}

ValueMap RequiredValidator::toJson() const {
    return {{QStringLiteral("type"), kType}};
}

}  // namespace quillmere
