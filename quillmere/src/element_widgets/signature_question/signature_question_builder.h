#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/signature_question/signature_question_property_factory.h"
#include "quillmere/src/element_widgets/signature_question/signature_question_widget.h"

namespace quillmere {

// "signature_question".
class SignatureQuestionBuilder final
    : public DynamicWidgetBuilderOf<SignatureQuestionBuilder, SignatureQuestionPropertyFactory,
                                    SignatureQuestionWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
