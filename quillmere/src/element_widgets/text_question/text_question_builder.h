#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/text_question/text_question_property_factory.h"
#include "quillmere/src/element_widgets/text_question/text_question_widget.h"

namespace quillmere {

// "text_question".
class TextQuestionBuilder final
    : public DynamicWidgetBuilderOf<TextQuestionBuilder, TextQuestionPropertyFactory,
                                    TextQuestionWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
