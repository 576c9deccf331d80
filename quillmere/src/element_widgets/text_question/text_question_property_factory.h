#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"

namespace quillmere {

// Adds minLength (0), maxLength, rows (1), onChanged, regexPattern and regexMessage; addLabel
// and needsFormField default to false (the text field is its own form field). Checks after the
// definition's and the required one: a minimum length above 0, then the pattern when not empty.
class TextQuestionPropertyFactory final : public InputQuestionPropertyFactory {
public:
    TextQuestionPropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
