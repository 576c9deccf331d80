#pragma once

#include <functional>
#include <vector>

#include "quillmere/src/element_widgets/field_element/field_element_property_factory.h"
#include "quillmere/src/validators/value_validators.h"

namespace quillmere {

// Adds calculatedValue and defaultValue (any value), requiredIf and readonlyIf (false),
// needsFormField (true), validators and autovalidateMode (none). A question whose requiredIf is
// true when its model is made carries a required check.
class QuestionPropertyFactory : public FieldElementPropertyFactory {
public:
    using ValidatorMaker = std::function<ValueValidators::Member()>;
    using ValidatorMakers = std::function<std::vector<ValidatorMaker>(const PropertyMap&)>;

    QuestionPropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;

    // Adds the checks that the makers give, when there are any.
    static void processValidators(PropertyMap& map, const ValidatorMakers& makeList);
    // A check is appended unless the set holds one of the same kind already, so one declared
    // in the definition wins over an added one and none is doubled.
    static void addValidators(PropertyMap& map, const std::vector<ValueValidators::Member>& checks);
    // The calculated value when there is one, else the default value.
    static std::optional<Value> getInitialValueFromMap(const PropertyMap& map);
};

}  // namespace quillmere
