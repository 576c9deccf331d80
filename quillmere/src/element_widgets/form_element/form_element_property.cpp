/*
 * Takes visibility and upper padding from the converted map and adds both to the base model's
 * JSON.
 */
#include "quillmere/src/element_widgets/form_element/form_element_property.h"

#include "quillmere/src/core/value.h"

namespace quillmere {

// Both settings are read as required, so the factory has to put them in the map even when the args
// leave them out; its entries carry defaults for that.
FormElementProperty::FormElementProperty(const PropertyMap& map, ValueMap args)
    : DynamicProperty(map, std::move(args)),
      visibleIf_(PropertyMapReader::required<bool>(map, QStringLiteral("visibleIf"))),
      upperPadding_(PropertyMapReader::required<double>(map, QStringLiteral("upperPadding"))) {
}

QString FormElementProperty::typeName() const {
    return QStringLiteral("form_element");
}

ValueMap FormElementProperty::toJson() const {
    ValueMap json = DynamicProperty::toJson();
    json.insert(QStringLiteral("visibleIf"), visibleIf_);
    json.insert(QStringLiteral("upperPadding"), upperPadding_);
    return json;
}

}  // namespace quillmere
