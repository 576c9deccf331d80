#pragma once

#include <memory>

#include "quillmere/src/core/value_map.h"

namespace quillmere {

class ElementBuilder;
class OvJsonWidgetRegistry;

// "dynamic_form", the root element of every definition: its builders-table function, and the
// form's data to store (FormFinalData).
class DynamicFormBuilder final {
public:
    // The form element's builder (FormWidgetBuilder) made from the args.
    static std::shared_ptr<ElementBuilder> dynamicForm(const ValueMap& args,
                                                       OvJsonWidgetRegistry& registry);

    static ValueMap finalData(const ValueMap& values, bool valid);
};

}  // namespace quillmere
