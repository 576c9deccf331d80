#pragma once

#include "quillmere/src/core/value_map.h"

namespace quillmere {

// The filter that turns the store's values into the data a form gives to store; it needs no
// widgets, so the engine's facade uses it as the form element does.
class FormFinalData final {
public:
    // Engine objects never leave the store. Answers stay unless their element is hidden; property
    // entries and hidden answers stay only in the data of an invalid form, so a user who saves a
    // form that is not finished finds every entry again.
    static ValueMap of(const ValueMap& values, bool valid);
};

}  // namespace quillmere
