#pragma once

#include "quillmere/src/registry/value_register.h"

namespace quillmere {

// Writes the completion flag "Form~!Completed" as "Form", so every completion listener hears
// it; false removes the flag.
class FormCompletedRegister final : public ValueRegister<bool> {
public:
    explicit FormCompletedRegister(OvJsonWidgetRegistry& registry);

    QString originator() const override;
};

}  // namespace quillmere
