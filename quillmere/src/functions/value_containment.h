#pragma once

#include "quillmere/src/core/value.h"

namespace quillmere {

// Whether an answer holds a wanted value, as IFCONTAINS and IFREPEATS ask: option selections by
// their values, maps by their "value" entries, texts and numbers across each other.
class ValueContainment {
public:
    static bool containsValue(const Value& stored, const Value& wanted);
    // A wanted list holds the stored value; otherwise the two are equal, a text read as a
    // number against a number.
    static bool equals(const Value& stored, const Value& wanted);
};

}  // namespace quillmere
