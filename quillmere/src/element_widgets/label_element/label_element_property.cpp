/*
 * Adds one required entry, displayType, to what the display element base reads from the map.
 * toJson starts from the base's JSON and adds the type as its enum text.
 */
#include "quillmere/src/element_widgets/label_element/label_element_property.h"

#include "quillmere/src/core/value.h"

namespace quillmere {

LabelElementProperty::LabelElementProperty(const PropertyMap& map, ValueMap args)
    : DisplayElementProperty(map, std::move(args)),
      displayType_(
          PropertyMapReader::required<LabelDisplayType>(map, QStringLiteral("displayType"))) {
}

QString LabelElementProperty::typeName() const {
    return QStringLiteral("label_element");
}

ValueMap LabelElementProperty::toJson() const {
    ValueMap json = DisplayElementProperty::toJson();
    json.insert(QStringLiteral("displayType"), enumToString(displayType_));
    return json;
}

}  // namespace quillmere
