#pragma once

#include "quillmere/src/validators/i_value_validator.h"

namespace quillmere {

// A non-empty value must read as a number, and as a whole one unless decimals are allowed.
class NumberValidator final : public IValueValidator {
public:
    static inline const QString kType = QStringLiteral("number");

    explicit NumberValidator(bool allowDecimal) : allowDecimal_(allowDecimal) {}

    bool allowDecimal() const { return allowDecimal_; }

    std::optional<QString> validate(const QString& label,
                                    const std::optional<QString>& value) const override;
    ValueMap toJson() const override;

private:
    bool allowDecimal_;
};

}  // namespace quillmere
