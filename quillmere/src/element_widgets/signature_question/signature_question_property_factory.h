#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"

namespace quillmere {

// The input question's keys with onChanged; showClearIcon false and needsFormField true
// whatever the definition says, and no calculatedValue or defaultValue. Never makes a text
// controller.
class SignatureQuestionPropertyFactory final : public InputQuestionPropertyFactory {
public:
    SignatureQuestionPropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
