/*
 * Keeps an element's args beside the typed setting read from its property map, and writes both out
 * again as a map.
 */
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_property.h"

#include "quillmere/src/core/value.h"

namespace quillmere {

// Throws PropertyModelError when preferredSizeWidget is absent too, so a factory that strips that
// entry cannot feed this constructor.
DynamicProperty::DynamicProperty(const PropertyMap& map, ValueMap args)
    : args_(std::move(args)),
      preferredSizeWidget_(
          PropertyMapReader::required<bool>(map, QStringLiteral("preferredSizeWidget"))) {
}

QString DynamicProperty::typeName() const {
    return QStringLiteral("dynamic");
}

ValueMap DynamicProperty::toJson() const {
    ValueMap json;
    json.insert(QStringLiteral("type"), typeName());
    json.insert(QStringLiteral("preferredSizeWidget"), preferredSizeWidget_);
    json.insert(QStringLiteral("args"), args_);
    return json;
}

}  // namespace quillmere
