#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/photo_question/photo_question_property_factory.h"
#include "quillmere/src/element_widgets/photo_question/photo_question_widget.h"

namespace quillmere {

// "photo_question".
class PhotoQuestionBuilder final
    : public DynamicWidgetBuilderOf<PhotoQuestionBuilder, PhotoQuestionPropertyFactory,
                                    PhotoQuestionWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
