#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"

namespace quillmere {

// Adds minAmount and maxAmount (none; the model needs both) and onChanged (none); addLabel,
// needsFormField and showClearIcon default to false. A minAmount above maxAmount becomes
// maxAmount.
class CounterPropertyFactory : public InputQuestionPropertyFactory {
public:
    CounterPropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
