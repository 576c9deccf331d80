#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"

namespace quillmere {

// Adds minAmount (0.0), maxAmount (1.0), divisions (none), decimalPlaces (0) and onChanged
// (none); addLabel, needsFormField and showClearIcon default to false.
class SliderPropertyFactory : public InputQuestionPropertyFactory {
public:
    SliderPropertyFactory();

    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
