#pragma once

#include "quillmere/src/validators/i_value_validator.h"

namespace quillmere {

// A numeric text may have at most this many characters after its decimal point.
class DecimalPlacesValidator final : public IValueValidator {
public:
    static inline const QString kType = QStringLiteral("decimal_places_validator");

    explicit DecimalPlacesValidator(qint64 decimalPlaces);

    static QString defaultMessage(qint64 decimalPlaces);

    qint64 decimalPlaces() const { return decimalPlaces_; }
    const QString& message() const { return message_; }

    // The label is not used.
    std::optional<QString> validate(const QString& label,
                                    const std::optional<QString>& value) const override;
    ValueMap toJson() const override;

private:
    bool valueIsDoubleWithCorrectDecimalPlaces(const QString& value) const;

    qint64 decimalPlaces_;
    QString message_;
};

}  // namespace quillmere
