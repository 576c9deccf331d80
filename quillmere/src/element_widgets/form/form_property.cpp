/*
 * Reads the form's change callback out of the converted property map at construction and adds a
 * marker for it to the base model's JSON. The two static functions pass straight on to
 * AutoValidateModePropertyEntry, so both ways in follow the same decoding rules.
 */
#include "quillmere/src/element_widgets/form/form_property.h"

#include "quillmere/src/models/property_entries/auto_validate_mode_property_entry.h"

namespace quillmere {

FormProperty::FormProperty(const PropertyMap& map, ValueMap args)
    : DynamicProperty(map, std::move(args)),
      onChanged_(PropertyMapReader::optional<OnChanged>(map, QStringLiteral("onChanged"))) {
    // enabled must be a flag, though the form does not keep it.
    PropertyMapReader::optional<bool>(map, QStringLiteral("enabled"));
}

QString FormProperty::typeName() const {
    return QStringLiteral("form_element");
}

ValueMap FormProperty::toJson() const {
    ValueMap json = DynamicProperty::toJson();
    // A std::function has no JSON form, so a fixed word stands for it; with no callback the key is
    // absent.
    if (onChanged_) {
        json.insert(QStringLiteral("onChanged"), QStringLiteral("Callback"));
    }
    return json;
}

std::optional<AutovalidateMode> FormProperty::getAutoValidateMode(const ValueMap& args) {
    return AutoValidateModePropertyEntry::getAutoValidateMode(args);
}

std::optional<AutovalidateMode> FormProperty::decodeAutoValidateMode(const Value& value) {
    return AutoValidateModePropertyEntry::decodeAutoValidateMode(value);
}

}  // namespace quillmere
