/*
 * Converts one group of rows, with its optional heading, between JSON and a SectionItem.
 */
#include "section_item.h"

#include "core/utils/json_reader.h"
#include "output_definition_json.h"

namespace tarnwell {

SectionItem SectionItem::fromJson(const Json& json) {
    SectionItem group;
    const Json header = json::valueOrNull(json, "Header");
    // An absent heading and a null one both leave header empty; anything else has to pass
    // requireObject().
    if (!header.is_null()) {
        group.header = Header::fromJson(json::requireObject(json, "Header"));
    }
    group.sectionItemIcon = json::stringOrNull(json, "SectionItemIcon");
    group.items =
        output_definition_json::objectsOf<Item>(json::requireArray(json, "Items"), "Items");
    return group;
}

Json SectionItem::toJson() const {
    Json json = Json::object();
    // The key is written even without a heading, as a null that fromJson() reads back as none.
    json["Header"] = header ? header->toJson() : Json(nullptr);
    json["SectionItemIcon"] = optionalJson(sectionItemIcon);
    json["Items"] = output_definition_json::jsonOf(items);
    return json;
}

}  // namespace tarnwell
