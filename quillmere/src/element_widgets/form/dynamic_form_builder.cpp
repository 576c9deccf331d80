/*
 * Passes both entry points of the root form element straight on: building goes to
 * FormWidgetBuilder, and the data to store is made by FormFinalData from the values and the valid
 * flag.
 */
#include "quillmere/src/element_widgets/form/dynamic_form_builder.h"

#include "quillmere/src/element_widgets/form/form_widget_builder.h"
#include "quillmere/src/serialisation/form_final_data.h"

namespace quillmere {

std::shared_ptr<ElementBuilder> DynamicFormBuilder::dynamicForm(const ValueMap& args,
                                                                OvJsonWidgetRegistry& registry) {
    return FormWidgetBuilder::dynamicForm(args, registry);
}

ValueMap DynamicFormBuilder::finalData(const ValueMap& values, bool valid) {
    return FormFinalData::of(values, valid);
}

}  // namespace quillmere
