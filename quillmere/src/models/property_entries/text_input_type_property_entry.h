#pragma once

#include "quillmere/src/models/property_entries/property_entry.h"
#include "quillmere/src/models/property_entries/text_input_type.h"

namespace quillmere {

// A keyboard kind named exactly by its text; any other value gives nothing.
class TextInputTypePropertyEntry final : public PropertyEntry<TextInputType> {
public:
    using PropertyEntry::PropertyEntry;

    std::optional<TextInputType> checkValueOtherTypes(const Value& value) const override {
        const QString* text = value.asText();
        return text ? enumFromName<TextInputType>(*text) : std::nullopt;
    }
};

}  // namespace quillmere
