#pragma once

#include <optional>

#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/models/property_entries/value_callback.h"

namespace quillmere {

// "photo_question": the answer is a list of photo maps, one per photo. Never shows a clear icon,
// always sits in a form field, and has neither a calculated nor a default value. onChanged is
// no key of the definition, so it is always none.
class PhotoQuestionProperty final : public InputQuestionProperty {
public:
    PhotoQuestionProperty(const PropertyMap& map, ValueMap args);

    // The factory's model of the arguments.
    static std::shared_ptr<const PhotoQuestionProperty> fromMap(const ValueMap& arguments);

    QString typeName() const override;
    // The input question's JSON with onChanged's text when there is one.
    ValueMap toJson() const override;

    const std::optional<ValueCallback>& onChanged() const { return onChanged_; }

private:
    std::optional<ValueCallback> onChanged_;
};

}  // namespace quillmere
