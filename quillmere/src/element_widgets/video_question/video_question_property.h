#pragma once

#include <optional>

#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/models/property_entries/value_callback.h"

namespace quillmere {

// "video_question": the answer is a list of video maps, one per video.
class VideoQuestionProperty final : public InputQuestionProperty {
public:
    VideoQuestionProperty(const PropertyMap& map, ValueMap args);

    // The factory's model of the arguments.
    static std::shared_ptr<const VideoQuestionProperty> fromMap(const ValueMap& arguments);

    QString typeName() const override;
    // The input question's JSON with onChanged's text when there is one.
    ValueMap toJson() const override;

    const std::optional<ValueCallback>& onChanged() const { return onChanged_; }

private:
    std::optional<ValueCallback> onChanged_;
};

}  // namespace quillmere
