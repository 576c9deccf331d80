#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"

namespace quillmere {

// The input question's keys and onChanged (none); addLabel and needsFormField default to false.
class VideoQuestionPropertyFactory final : public InputQuestionPropertyFactory {
public:
    VideoQuestionPropertyFactory();

    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
