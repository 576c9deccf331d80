/*
 * Reads requiredIf from the property map, where it has to be present, and adds it to the base's
 * fields when the element is written as JSON.
 */
#include "quillmere/src/element_widgets/container_element/container_element_property.h"

#include "quillmere/src/core/value.h"

namespace quillmere {

ContainerElementProperty::ContainerElementProperty(const PropertyMap& map, ValueMap args)
    : FormElementProperty(map, std::move(args)),
      requiredIf_(PropertyMapReader::required<bool>(map, QStringLiteral("requiredIf"))) {
}

ValueMap ContainerElementProperty::toJson() const {
    ValueMap json = FormElementProperty::toJson();
    json.insert(QStringLiteral("requiredIf"), requiredIf_);
    return json;
}

}  // namespace quillmere
