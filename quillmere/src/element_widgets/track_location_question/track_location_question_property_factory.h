#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"

namespace quillmere {

// The input question's keys and defaults unchanged (addLabel and needsFormField true); never
// makes a text controller.
class TrackLocationQuestionPropertyFactory final : public InputQuestionPropertyFactory {
public:
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
