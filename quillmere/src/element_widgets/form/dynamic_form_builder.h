#pragma once

#include "quillmere/src/core/value_map.h"

namespace quillmere {

// "dynamic_form", the root element of every definition. For now it holds the filter that turns
// the store's values into the data a form gives to store.
class DynamicFormBuilder final {
public:
    // Engine objects never leave the store. Answers stay unless their element is hidden; property
    // entries and hidden answers stay only in the data of an invalid form, so a user who saves a
    // form that is not finished finds every entry again.
    static ValueMap finalData(const ValueMap& values, bool valid);
};

}  // namespace quillmere
