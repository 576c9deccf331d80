#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/number_question/number_question_property_factory.h"
#include "quillmere/src/element_widgets/number_question/number_question_widget.h"

namespace quillmere {

// "number_question".
class NumberQuestionBuilder final
    : public DynamicWidgetBuilderOf<NumberQuestionBuilder, NumberQuestionPropertyFactory,
                                    NumberQuestionWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
