#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"

namespace quillmere {

// Adds displayType (horizontalradiobuttons) and options (none); addLabel, needsFormField and
// showClearIcon default to false. Never makes a text controller.
class OptionQuestionPropertyFactory final : public InputQuestionPropertyFactory {
public:
    OptionQuestionPropertyFactory();

    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
