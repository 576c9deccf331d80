/*
 * Converts a value item to and from a JSON object with three nullable members; the type travels as
 * its JSON text.
 */
#include "value_item.h"

#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

ValueItem ValueItem::fromJson(const Json& json) {
    ValueItem item;
    item.value = json::stringOrNull(json, "Value");
    item.colour = json::stringOrNull(json, "Colour");
    if (const std::optional<QString> type = json::stringOrNull(json, "Type")) {
        item.type = sectionItemTypeFromJsonText(*type);
        // With no text under "Type" the field stays empty and nothing is thrown. The match is
        // exact, so "Text" is accepted and "text" throws.
        if (!item.type) {
            throw JsonTypeError("\"Type\" " + type->toStdString() + " is no value type");
        }
    }
    return item;
}

Json ValueItem::toJson() const {
    Json json = Json::object();
    json["Value"] = optionalJson(value);
    json["Colour"] = optionalJson(colour);
    json["Type"] = type ? Json(jsonTextOf(*type)) : Json(nullptr);
    return json;
}

}  // namespace tarnwell
