#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/video_question/video_question_property_factory.h"
#include "quillmere/src/element_widgets/video_question/video_question_widget.h"

namespace quillmere {

// "video_question".
class VideoQuestionBuilder final
    : public DynamicWidgetBuilderOf<VideoQuestionBuilder, VideoQuestionPropertyFactory,
                                    VideoQuestionWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
