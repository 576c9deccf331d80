/*
 * Reads the group's title and its two flags on top of the container entries, and writes them back
 * over the container's JSON. The flags are required in the map, while the title may be absent.
 */
#include "quillmere/src/element_widgets/layout_group/layout_group_property.h"

#include "quillmere/src/core/value.h"

namespace quillmere {

LayoutGroupProperty::LayoutGroupProperty(const PropertyMap& map, ValueMap args)
    : ContainerElementProperty(map, std::move(args)),
      title_(PropertyMapReader::optional<QString>(map, QStringLiteral("title"))),
      isCollapsible_(PropertyMapReader::required<bool>(map, QStringLiteral("isCollapsible"))),
      startExpanded_(PropertyMapReader::required<bool>(map, QStringLiteral("startExpanded"))) {
}

QString LayoutGroupProperty::typeName() const {
    return QStringLiteral("layout_group");
}

ValueMap LayoutGroupProperty::toJson() const {
    ValueMap json = ContainerElementProperty::toJson();
    // A missing title writes no key, but an empty one is written as empty text, so the two stay
    // distinct in the JSON.
    if (title_) {
        json.insert(QStringLiteral("title"), *title_);
    }
    json.insert(QStringLiteral("isCollapsible"), isCollapsible_);
    json.insert(QStringLiteral("startExpanded"), startExpanded_);
    return json;
}

}  // namespace quillmere
