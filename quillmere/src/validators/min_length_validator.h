#pragma once

#include "quillmere/src/validators/i_value_validator.h"

namespace quillmere {

// A non-empty value must have at least this many characters.
class MinLengthValidator final : public IValueValidator {
public:
    static inline const QString kType = QStringLiteral("min_length");

    explicit MinLengthValidator(qint64 length) : length_(length) {}

    qint64 length() const { return length_; }

    std::optional<QString> validate(const QString& label,
                                    const std::optional<QString>& value) const override;
    ValueMap toJson() const override;

private:
    qint64 length_;
};

}  // namespace quillmere
