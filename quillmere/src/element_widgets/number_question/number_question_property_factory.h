#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"

namespace quillmere {

// Adds minAmount, maxAmount, decimalPlaces, onChanged, regexPattern, regexMessage, format and
// keyboardType; addLabel and needsFormField default to false. Decimals are allowed when
// decimalPlaces is above 0, negatives when minAmount is absent or below 0. Checks after the
// definition's and the required one: a minimum and a maximum when above 0, the numeric check,
// the decimal places when above 0, the pattern when not empty. Only digits, the comma and the
// allowed point and minus sign can be typed, a filter after the definition's formatters.
class NumberQuestionPropertyFactory final : public InputQuestionPropertyFactory {
public:
    NumberQuestionPropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;

    // The character class of the input filter.
    static QString inputFilterClass(bool negativesAllowed, bool decimalsAllowed);
};

}  // namespace quillmere
