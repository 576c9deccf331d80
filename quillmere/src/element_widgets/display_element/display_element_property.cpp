/*
 * Adds a required caption to the common form element properties, read once from the map and
 * written back under the same key after the base class's JSON entries.
 */
#include "quillmere/src/element_widgets/display_element/display_element_property.h"

#include "quillmere/src/core/value.h"

namespace quillmere {

DisplayElementProperty::DisplayElementProperty(const PropertyMap& map, ValueMap args)
    : FormElementProperty(map, std::move(args)),
      caption_(PropertyMapReader::required<QString>(map, QStringLiteral("caption"))) {
}

QString DisplayElementProperty::typeName() const {
    return QStringLiteral("display_element");
}

ValueMap DisplayElementProperty::toJson() const {
    ValueMap json = FormElementProperty::toJson();
    json.insert(QStringLiteral("caption"), caption_);
    return json;
}

}  // namespace quillmere
