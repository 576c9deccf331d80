#pragma once

#include <optional>

#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/models/property_entries/value_callback.h"

namespace quillmere {

// "signature_question": the answer is the signature JPEG's file item, made on the signature
// pad. Never shows a clear icon, always sits in a form field, and has neither a calculated nor
// a default value.
class SignatureQuestionProperty final : public InputQuestionProperty {
public:
    SignatureQuestionProperty(const PropertyMap& map, ValueMap args);

    // The factory's model of the arguments.
    static std::shared_ptr<const SignatureQuestionProperty> fromMap(const ValueMap& arguments);

    QString typeName() const override;
    // The input question's JSON with onChanged's text when there is one.
    ValueMap toJson() const override;

    const std::optional<ValueCallback>& onChanged() const { return onChanged_; }

private:
    std::optional<ValueCallback> onChanged_;
};

}  // namespace quillmere
