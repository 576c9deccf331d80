#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"

namespace quillmere {

// Adds onChanged, lookupType (other) and multiSelect (false). The question always has its form
// field and never a clear icon, whatever the definition says; it is shown only for the four
// kinds the application serves (contact, species, planComponent, registerRecord). Never makes
// a text controller.
class LocalLookupPropertyFactory final : public InputQuestionPropertyFactory {
public:
    LocalLookupPropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
