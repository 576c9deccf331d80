#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "quillmere/src/validators/i_value_validator.h"

namespace quillmere {

// A question's checks, run in order: the first non-empty message is the field's error.
class ValueValidators {
public:
    using Member = std::shared_ptr<const IValueValidator>;

    ValueValidators() = default;
    explicit ValueValidators(std::vector<Member> validators);

    const std::vector<Member>& validators() const { return validators_; }
    bool isEmpty() const { return validators_.empty(); }
    qsizetype size() const { return static_cast<qsizetype>(validators_.size()); }

    std::optional<QString> validate(const QString& label,
                                    const std::optional<QString>& value) const;
    ValueList toJson() const;

private:
    std::vector<Member> validators_;
};

}  // namespace quillmere
