#pragma once

#include "quillmere/src/validators/i_value_validator.h"

namespace quillmere {

// A non-empty value must read as a number no greater than the bound.
class MaxNumberValidator final : public IValueValidator {
public:
    static inline const QString kType = QStringLiteral("max_number");

    explicit MaxNumberValidator(double number) : number_(number) {}

    double number() const { return number_; }

    std::optional<QString> validate(const QString& label,
                                    const std::optional<QString>& value) const override;
    ValueMap toJson() const override;

private:
    double number_;
};

}  // namespace quillmere
