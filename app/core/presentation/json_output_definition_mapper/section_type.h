#pragma once

#include <QString>
#include <optional>

namespace tarnwell {

// The kind of one section of a job's details panel.
enum class SectionType { general, healthAndSafety, history, contacts, unknownSectionType };

// "General", "HealthAndSafety", "History", "Contacts", "unknownSectionType".
QString jsonTextOf(SectionType type);
// Exact match only: "general" is none.
std::optional<SectionType> sectionTypeFromJsonText(const QString& text);
// "SectionType." and the value's name.
QString toString(SectionType type);

}  // namespace tarnwell
