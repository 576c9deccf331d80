#pragma once

#include "quillmere/src/models/property_entries/autovalidate_mode.h"
#include "quillmere/src/models/property_entries/property_entry.h"

namespace quillmere {

// When a question validates by itself. Read from the whole args: "autovalidate", when given,
// as a flag (true: always, else disabled); otherwise "autovalidateMode" as a mode or a mode's
// name, qualified ("AutovalidateMode.always") or not. With neither, or a name of no mode, the
// result is none and the question's view uses disabled.
class AutoValidateModePropertyEntry final : public PropertyEntry<AutovalidateMode> {
public:
    using PropertyEntry::PropertyEntry;

    static std::optional<AutovalidateMode> getAutoValidateMode(const ValueMap& args);
    static std::optional<AutovalidateMode> decodeAutoValidateMode(const Value& value);

    std::optional<AutovalidateMode> checkValueOtherTypes(const Value& value) const override {
        return decodeAutoValidateMode(value);
    }
    std::optional<AutovalidateMode> pullValueFromMap(const ValueMap& args) const override {
        return getAutoValidateMode(args);
    }
};

}  // namespace quillmere
