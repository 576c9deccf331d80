#pragma once

#include <QString>
#include <vector>

#include "core/utils/json.h"
#include "section_item.h"
#include "section_type.h"

namespace tarnwell {

// One section of a job's details panel, as the server's output definition describes it.
struct OutputDefinitionSection {
    QString label;
    SectionType sectionType = SectionType::general;
    std::vector<SectionItem> sectionItems;

    // "Label" must be a text and "SectionItems" a list of objects; a member of another type
    // throws JsonTypeError. An unknown "SectionType" text gives unknownSectionType.
    static OutputDefinitionSection fromJson(const Json& json);
    // "Label", "SectionType", "SectionItems", with every nested value in its own JSON form.
    Json toJson() const;

    bool operator==(const OutputDefinitionSection&) const = default;
};

}  // namespace tarnwell
