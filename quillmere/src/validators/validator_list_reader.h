#pragma once

#include "quillmere/src/validators/value_validators.h"

namespace quillmere {

// Reads a definition's "validators" list: each element an object whose "type" names one of the
// standard checks. The engine's own decimal-places and pattern checks have no reader, so a
// definition cannot list them. Throws UnknownValidatorException for a kind not known, and
// TypeError for an element or setting of the wrong type.
class ValidatorListReader {
public:
    static ValueValidators read(const ValueList& list);

private:
    static ValueValidators::Member readOne(const Value& element);
};

}  // namespace quillmere
