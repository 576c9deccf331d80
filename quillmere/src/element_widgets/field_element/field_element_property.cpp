/*
 * Reads a field element's own values out of a processed property map and writes them back on top
 * of those of the base class.
 */
#include "quillmere/src/element_widgets/field_element/field_element_property.h"

#include "quillmere/src/core/value.h"

namespace quillmere {

// A missing caption, placeholder or help text stays empty, while addLabel is read as required; the
// property factory's default of true supplies it when the args leave it out.
FieldElementProperty::FieldElementProperty(const PropertyMap& map, ValueMap args)
    : FormElementProperty(map, std::move(args)),
      caption_(PropertyMapReader::optional<QString>(map, QStringLiteral("caption"))),
      placeholder_(PropertyMapReader::optional<QString>(map, QStringLiteral("placeholder"))),
      helpText_(PropertyMapReader::optional<QString>(map, QStringLiteral("helpText"))),
      addLabel_(PropertyMapReader::required<bool>(map, QStringLiteral("addLabel"))) {
}

QString FieldElementProperty::typeName() const {
    return QStringLiteral("field_element");
}

ValueMap FieldElementProperty::toJson() const {
    ValueMap json = FormElementProperty::toJson();
    // Unset texts are left out of the result instead of being written as null or "".
    if (caption_) {
        json.insert(QStringLiteral("caption"), *caption_);
    }
    if (placeholder_) {
        json.insert(QStringLiteral("placeholder"), *placeholder_);
    }
    if (helpText_) {
        json.insert(QStringLiteral("helpText"), *helpText_);
    }
    json.insert(QStringLiteral("addLabel"), addLabel_);
    return json;
}

}  // namespace quillmere
