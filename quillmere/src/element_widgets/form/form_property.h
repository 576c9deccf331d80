#pragma once

#include <functional>
#include <optional>

#include "quillmere/src/core/value.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_property.h"
#include "quillmere/src/models/property_entries/autovalidate_mode.h"

namespace quillmere {

// The form element's model: the callback told whenever any field of the form changes.
class FormProperty : public DynamicProperty {
public:
    using OnChanged = std::function<void()>;

    FormProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    const std::optional<OnChanged>& onChanged() const { return onChanged_; }

    // A question's mode: "autovalidate", when given, as a flag (true: always, else disabled);
    // otherwise "autovalidateMode" decoded; none when neither gives a mode.
    static std::optional<AutovalidateMode> getAutoValidateMode(const ValueMap& args);
    // A mode as it is, or a mode's name, qualified or not; none for anything else.
    static std::optional<AutovalidateMode> decodeAutoValidateMode(const Value& value);

private:
    std::optional<OnChanged> onChanged_;
};

}  // namespace quillmere
