#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/option_question/multi_option_question_widget.h"
#include "quillmere/src/element_widgets/option_question/option_question_property.h"
#include "quillmere/src/element_widgets/option_question/option_question_property_factory.h"
#include "quillmere/src/element_widgets/option_question/option_question_widget.h"

namespace quillmere {

// "option_question": the display type picks the single or the multiple choice view.
class OptionQuestionBuilder final
    : public SingleOrMultipleBuilderOf<OptionQuestionBuilder, OptionQuestionPropertyFactory,
                                       OptionQuestionProperty, OptionQuestionWidget,
                                       MultiOptionQuestionWidget,
                                       &OptionQuestionProperty::isMultipleChoice> {
public:
    using SingleOrMultipleBuilderOf::SingleOrMultipleBuilderOf;
};

}  // namespace quillmere
