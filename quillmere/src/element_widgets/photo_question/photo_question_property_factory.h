#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"

namespace quillmere {

// The input question's keys, none of its own; showClearIcon false and needsFormField true
// whatever the definition says, and no calculatedValue or defaultValue. Never makes a text
// controller.
class PhotoQuestionPropertyFactory final : public InputQuestionPropertyFactory {
public:
    PhotoQuestionPropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
