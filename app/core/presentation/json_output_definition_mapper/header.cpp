/*
 * Converts a group heading between JSON and a Header. The two values stay raw JSON, since their
 * form depends on the heading type, and valueItems() interprets a list only when asked.
 */
#include "header.h"

#include "core/utils/json_reader.h"
#include "output_definition_json.h"

namespace tarnwell {

Header Header::fromJson(const Json& json) {
    Header header;
    header.label = json::stringOrNull(json, "Label");
    header.expandedLabel = json::stringOrNull(json, "ExpandedLabel");
    header.expandedValue = json::valueOrNull(json, "ExpandedValue");
    header.value = json::valueOrNull(json, "Value");
    header.trailingIcon = json::stringOrNull(json, "TrailingIcon");
    header.expandedByDefault = json::boolOrNull(json, "ExpandedByDefault");
    // Reading and writing need not give the same text: a missing "HeaderType" is written back as
    // "Text", and an unlisted one as "unknownHeaderType".
    header.headerType = output_definition_json::enumMember(json, "HeaderType", ItemHeaderType::text,
                                                           ItemHeaderType::unknownHeaderType,
                                                           &itemHeaderTypeFromJsonText);
    return header;
}

Json Header::toJson() const {
    Json json = Json::object();
    json["Label"] = optionalJson(label);
    json["ExpandedLabel"] = optionalJson(expandedLabel);
    json["ExpandedValue"] = expandedValue;
    json["Value"] = value;
    json["TrailingIcon"] = optionalJson(trailingIcon);
    json["ExpandedByDefault"] = optionalJson(expandedByDefault);
    json["HeaderType"] = jsonTextOf(headerType);
    return json;
}

std::optional<std::vector<ValueItem>> Header::valueItems() const {
    // A text value gives none while an empty list gives an empty vector, so a caller can tell the
    // two apart.
    if (!value.is_array()) {
        return std::nullopt;
    }
    return output_definition_json::objectsOf<ValueItem>(value, "Value");
}

}  // namespace tarnwell
