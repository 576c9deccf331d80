#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/question/question_property_factory.h"
#include "quillmere/src/element_widgets/question/question_widget.h"

namespace quillmere {

// "question".
class QuestionBuilder final
    : public DynamicWidgetBuilderOf<QuestionBuilder, QuestionPropertyFactory, QuestionWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
