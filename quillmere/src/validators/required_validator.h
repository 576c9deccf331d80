#pragma once

#include "quillmere/src/validators/i_value_validator.h"

namespace quillmere {

// The value must hold more than white space.
class RequiredValidator final : public IValueValidator {
public:
    static inline const QString kType = QStringLiteral("required");

    std::optional<QString> validate(const QString& label,
                                    const std::optional<QString>& value) const override;
    ValueMap toJson() const override;
};

}  // namespace quillmere
