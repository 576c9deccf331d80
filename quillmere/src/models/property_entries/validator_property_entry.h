#pragma once

#include "quillmere/src/models/property_entries/property_entry.h"
#include "quillmere/src/validators/value_validators.h"

namespace quillmere {

// A question's checks, read from the definition's list of validator objects. An empty list, or
// a value that is no list, gives nothing; a kind the reader does not know throws
// UnknownValidatorException, as a faulty definition should not pass unchecked answers.
class ValidatorPropertyEntry final : public PropertyEntry<ValueValidators> {
public:
    using PropertyEntry::PropertyEntry;

    std::optional<ValueValidators> checkValueOtherTypes(const Value& value) const override;
};

}  // namespace quillmere
