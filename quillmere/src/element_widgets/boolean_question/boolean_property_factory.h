#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"

namespace quillmere {

// Adds falseText ("Off"), trueText ("On"), onChanged, displayType, triState (false) and
// unselectedText ("[unselected]"); addLabel, needsFormField and showClearIcon default to
// false. Without a displayType a three-state question is a check box, else a switch; switches
// never have three states; a required question checks itself after each interaction. Never
// makes a text controller.
class BooleanPropertyFactory final : public InputQuestionPropertyFactory {
public:
    BooleanPropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
