#pragma once

#include <QString>
#include <optional>

#include "quillmere/src/core/value.h"

namespace quillmere {

// One check of a question's answer text. Questions validate with a label ("*This field") that
// message templates may use.
class IValueValidator {
public:
    virtual ~IValueValidator() = default;

    // None when the value passes, else the message (an empty message counts as passing in a
    // list). A value of none is no answer.
    virtual std::optional<QString> validate(const QString& label,
                                            const std::optional<QString>& value) const = 0;
    // The form in which a validator list is written out; "type" names the kind.
    virtual ValueMap toJson() const = 0;
};

}  // namespace quillmere
