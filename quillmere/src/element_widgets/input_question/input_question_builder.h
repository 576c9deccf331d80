/*
 * Ties the text-field factory and the input widget together through the builder template, which
 * takes this class as its own first argument.
 */
#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"
#include "quillmere/src/element_widgets/input_question/input_question_widget.h"

namespace quillmere {

// "input_question": a text field, so its models always carry a controller.
class InputQuestionBuilder final
    : public DynamicWidgetBuilderOf<InputQuestionBuilder, InputQuestionPropertyFactory,
                                    InputQuestionWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;

    // The true marks a text field, so the factory's postProcess adds a controller to a map that
    // lacks one.
    static std::unique_ptr<InputQuestionPropertyFactory> makeFactory() {
        return std::make_unique<InputQuestionPropertyFactory>(true);
    }
};

}  // namespace quillmere
