#pragma once

#include <QString>
#include <optional>

namespace tarnwell {

// The kind of one row of a details panel, which says how the row's value reads.
enum class SectionItemType {
    text,
    dateTime,
    date,
    healthAndSafety,
    textWithTrailingIcon,
    phone,
    email,
    multiValue,
    file,
    map,
    rfcForm,
    unknownSectionItemType,
};

// "Text", "DateTime", ..., "RFCForm", "unknownSectionItemType".
QString jsonTextOf(SectionItemType type);
// Exact match only.
std::optional<SectionItemType> sectionItemTypeFromJsonText(const QString& text);
// "SectionItemType." and the value's name.
QString toString(SectionItemType type);

}  // namespace tarnwell
