#pragma once

#include "quillmere/src/element_widgets/question/question_property_factory.h"

namespace quillmere {

// Keeps only calculatedValue and defaultValue, unconverted; fixes the rest of the question.
class HiddenPropertyFactory final : public QuestionPropertyFactory {
public:
    HiddenPropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
