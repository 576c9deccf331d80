#pragma once

#include "quillmere/src/validators/i_value_validator.h"

namespace quillmere {

// A non-empty value must read as a number no smaller than the bound.
class MinNumberValidator final : public IValueValidator {
public:
    static inline const QString kType = QStringLiteral("min_number");

    explicit MinNumberValidator(double number) : number_(number) {}

    double number() const { return number_; }

    std::optional<QString> validate(const QString& label,
                                    const std::optional<QString>& value) const override;
    ValueMap toJson() const override;

private:
    double number_;
};

}  // namespace quillmere
