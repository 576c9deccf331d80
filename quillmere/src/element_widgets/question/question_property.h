/*
 * Declares the model behind value-holding elements, filled once by the constructor and then read
 * through const accessors. Derived properties extend toJson and may redefine what counts as a
 * default or calculated value.
 */
#pragma once

#include <optional>

#include "quillmere/src/core/value.h"
#include "quillmere/src/element_widgets/field_element/field_element_property.h"
#include "quillmere/src/models/property_entries/autovalidate_mode.h"
#include "quillmere/src/validators/value_validators.h"

namespace quillmere {

// Elements that hold a value.
class QuestionProperty : public FieldElementProperty {
public:
    // Expects a map already processed by a factory, not the raw definition, which comes separately
    // as args.
    QuestionProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    const std::optional<Value>& defaultValue() const { return defaultValue_; }
    const std::optional<Value>& calculatedValue() const { return calculatedValue_; }
    bool requiredIf() const { return requiredIf_; }
    bool readonlyIf() const { return readonlyIf_; }
    bool needsFormField() const { return needsFormField_; }
    const std::optional<ValueValidators>& validators() const { return validators_; }
    const std::optional<AutovalidateMode>& autovalidateMode() const { return autovalidateMode_; }

    // Virtual together with isCalculatedValue: isPresetValue calls both, so an override changes
    // its answer too.
    virtual bool isDefaultValue(const Value& value) const;
    virtual bool isCalculatedValue(const Value& value) const;
    // Not none, not the empty text, and the default or the calculated value.
    bool isPresetValue(const Value& value) const;

private:
    // Empty when the definition gave none, which differs from holding a value.
    std::optional<Value> defaultValue_;
    std::optional<Value> calculatedValue_;
    // The plain booleans have no initializers; the constructor must set each one.
    bool requiredIf_;
    bool readonlyIf_;
    bool needsFormField_;
    std::optional<ValueValidators> validators_;
    std::optional<AutovalidateMode> autovalidateMode_;
};

}  // namespace quillmere
