#pragma once

#include <memory>

#include "quillmere/src/core/value_map.h"

namespace quillmere {

class ElementBuilder;
class OvJsonWidgetRegistry;

// "dynamic_form", the root element of every definition: its builders-table function, and the
// filter that turns the store's values into the data a form gives to store. The header needs no
// widgets, so the engine's facade uses the filter.
class DynamicFormBuilder final {
public:
    // The form element's builder (FormWidgetBuilder) made from the args.
    static std::shared_ptr<ElementBuilder> dynamicForm(const ValueMap& args,
                                                       OvJsonWidgetRegistry& registry);

    // Engine objects never leave the store. Answers stay unless their element is hidden; property
    // entries and hidden answers stay only in the data of an invalid form, so a user who saves a
    // form that is not finished finds every entry again.
    static ValueMap finalData(const ValueMap& values, bool valid);
};

}  // namespace quillmere
