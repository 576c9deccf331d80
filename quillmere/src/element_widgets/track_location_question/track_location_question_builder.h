#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/track_location_question/track_location_question_property_factory.h"
#include "quillmere/src/element_widgets/track_location_question/track_location_question_widget.h"

namespace quillmere {

// "location_question".
class TrackLocationQuestionBuilder final
    : public DynamicWidgetBuilderOf<TrackLocationQuestionBuilder,
                                    TrackLocationQuestionPropertyFactory,
                                    TrackLocationQuestionWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
