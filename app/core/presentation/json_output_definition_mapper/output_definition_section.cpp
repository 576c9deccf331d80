/*
 * Converts a whole panel section between JSON and structs, descending through each group into its
 * heading and rows; a JsonTypeError from a nested part ends the entire read.
 */
#include "output_definition_section.h"

#include "core/utils/json_reader.h"
#include "output_definition_json.h"

namespace tarnwell {

OutputDefinitionSection OutputDefinitionSection::fromJson(const Json& json) {
    OutputDefinitionSection section;
    section.label = json::requireString(json, "Label");
    // A missing or null type counts as general, so toJson() can write a "SectionType" that the
    // input did not have.
    section.sectionType = output_definition_json::enumMember(
        json, "SectionType", SectionType::general, SectionType::unknownSectionType,
        &sectionTypeFromJsonText);
    section.sectionItems = output_definition_json::objectsOf<SectionItem>(
        json::requireArray(json, "SectionItems"), "SectionItems");
    return section;
}

Json OutputDefinitionSection::toJson() const {
    Json json = Json::object();
    json["Label"] = label;
    json["SectionType"] = jsonTextOf(sectionType);
    json["SectionItems"] = output_definition_json::jsonOf(sectionItems);
    return json;
}

}  // namespace tarnwell
