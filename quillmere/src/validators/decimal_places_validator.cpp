/*
 * Checks a typed number by its text rather than its parsed value, so that trailing zeros count.
 * The message is fixed at construction, and validate returns it both for too many places and for
 * text that is not a number.
 */
#include "quillmere/src/validators/decimal_places_validator.h"

#include "quillmere/src/validators/number_text.h"

namespace quillmere {

DecimalPlacesValidator::DecimalPlacesValidator(qint64 decimalPlaces)
    : decimalPlaces_(decimalPlaces), message_(defaultMessage(decimalPlaces)) {
}

QString DecimalPlacesValidator::defaultMessage(qint64 decimalPlaces) {
    if (decimalPlaces == 0) {
        return QStringLiteral("The value cannot have any decimal places");
    }
    return QStringLiteral("The value can have no more than %1 decimal places").arg(decimalPlaces);
}

std::optional<QString> DecimalPlacesValidator::validate(const QString&,
                                                        const std::optional<QString>& value) const {
    // A missing or empty value passes, so this validator does not make an answer required.
    if (!value || value->isEmpty() || valueIsDoubleWithCorrectDecimalPlaces(*value)) {
        return std::nullopt;
    }
    return message_;
}

ValueMap DecimalPlacesValidator::toJson() const {
    return {{QStringLiteral("type"), kType},
            {QStringLiteral("decimalPlaces"), decimalPlaces_},
            {QStringLiteral("message"), message_}};
}

bool DecimalPlacesValidator::valueIsDoubleWithCorrectDecimalPlaces(const QString& value) const {
    if (!NumberText::readReal(value)) {
        return false;
    }
    // Counted on the text as typed: a trailing blank or an exponent after the point counts.
    const QStringList parts = value.split(QLatin1Char('.'));
    if (parts.size() == 1) {
        return true;
    }
    // With a limit of 2, "1.25" passes and "1.250" fails, though the two are equal as numbers.
    // More than one point fails as well.
    return parts.size() == 2 && parts[1].size() <= decimalPlaces_;
}

}  // namespace quillmere
