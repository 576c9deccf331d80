#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property.h"

namespace quillmere {

// "location_question": a recorded track, the file item of its track file.
class TrackLocationQuestionProperty final : public InputQuestionProperty {
public:
    using InputQuestionProperty::InputQuestionProperty;

    QString typeName() const override;
};

}  // namespace quillmere
