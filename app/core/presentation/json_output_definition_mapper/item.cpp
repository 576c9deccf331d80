/*
 * Converts one details row between JSON and an Item. "Value" and "Center" are kept as raw JSON, so
 * an odd "Center" does not stop the row from being read; centerPosition() checks its form later.
 */
#include "item.h"

#include "core/utils/json_reader.h"
#include "output_definition_json.h"

namespace tarnwell {

Item Item::fromJson(const Json& json) {
    Item item;
    item.label = json::stringOrNull(json, "Label");
    item.value = json::valueOrNull(json, "Value");
    item.icon = json::stringOrNull(json, "Icon");
    item.zoom = json::numberOrNull(json, "Zoom");
    item.center = json::valueOrNull(json, "Center");
    // A missing type becomes text, and an unlisted one is written back by toJson() as
    // "unknownSectionItemType", not as the text that was read.
    item.itemType = output_definition_json::enumMember(json, "ItemType", SectionItemType::text,
                                                       SectionItemType::unknownSectionItemType,
                                                       &sectionItemTypeFromJsonText);
    item.sharedDefinitionKey = json::stringOrNull(json, "SharedDefinitionKey");
    return item;
}

Json Item::toJson() const {
    Json json = Json::object();
    json["Label"] = optionalJson(label);
    json["Value"] = value;
    json["Icon"] = optionalJson(icon);
    json["Zoom"] = optionalJson(zoom);
    json["Center"] = center;
    json["ItemType"] = jsonTextOf(itemType);
    json["SharedDefinitionKey"] = optionalJson(sharedDefinitionKey);
    return json;
}

std::optional<Item::Position> Item::centerPosition() const {
    if (!center.is_object()) {
        return std::nullopt;
    }
    const auto latitude = center.find("Y");
    const auto longitude = center.find("X");
    // The end checks come first, as a missing member must not be dereferenced. {"Y": 51.5, "X":
    // 4.25} gives latitude 51.5 and longitude 4.25, but "Y": 51 is stored as an integer and gives
    // none.
    if (latitude == center.end() || longitude == center.end() || !latitude->is_number_float()
        || !longitude->is_number_float()) {
        return std::nullopt;
    }
    return Position{latitude->get<double>(), longitude->get<double>()};
}

}  // namespace tarnwell
