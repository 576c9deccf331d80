/*
 * Translates three enums to and from text with tables indexed by the enum's numeric value. The
 * Texts tables hold the JSON spelling and serve both directions; the Names tables serve toString()
 * alone. Position is the only link between a value and its text, so adding or moving an enumerator
 * means the same change in both of its tables.
 */
#include <array>

#include "enum_json_texts.h"
#include "item_header_type.h"
#include "section_item_type.h"
#include "section_type.h"

namespace tarnwell {

namespace {

// The sizes are written out, so one text too many fails to compile, but one too few compiles and
// leaves a null pointer in the last place.
constexpr std::array<const char*, 5> kSectionTypeTexts = {"General", "HealthAndSafety", "History",
                                                          "Contacts", "unknownSectionType"};
constexpr std::array<const char*, 5> kSectionTypeNames = {"general", "healthAndSafety", "history",
                                                          "contacts", "unknownSectionType"};

constexpr std::array<const char*, 12> kSectionItemTypeTexts = {
    "Text",       "DateTime", "Date", "HealthAndSafety", "TextWithTrailingIcon",  "Phone", "Email",
    "MultiValue", "File",     "Map",  "RFCForm",         "unknownSectionItemType"};
// Has to run parallel to the texts above: index 10 is "RFCForm" in JSON and "rfcForm" here.
constexpr std::array<const char*, 12> kSectionItemTypeNames = {
    "text",       "dateTime", "date", "healthAndSafety", "textWithTrailingIcon",  "phone", "email",
    "multiValue", "file",     "map",  "rfcForm",         "unknownSectionItemType"};

// Reading "MultiValue" finds index 1, which is cast to ItemHeaderType::multiValue.
constexpr std::array<const char*, 3> kItemHeaderTypeTexts = {"Text", "MultiValue",
                                                             "unknownHeaderType"};
constexpr std::array<const char*, 3> kItemHeaderTypeNames = {"text", "multiValue",
                                                             "unknownHeaderType"};

}  // namespace

QString jsonTextOf(SectionType type) {
    return enum_json_texts::textOf(kSectionTypeTexts, type);
}

std::optional<SectionType> sectionTypeFromJsonText(const QString& text) {
    // The text "unknownSectionType" is itself listed and so is found; other unlisted texts give
    // none, which enumMember() turns into the caller's unknown value.
    return enum_json_texts::lookup<SectionType>(kSectionTypeTexts, text);
}

QString toString(SectionType type) {
    return QStringLiteral("SectionType.") + enum_json_texts::textOf(kSectionTypeNames, type);
}

QString jsonTextOf(SectionItemType type) {
    return enum_json_texts::textOf(kSectionItemTypeTexts, type);
}

std::optional<SectionItemType> sectionItemTypeFromJsonText(const QString& text) {
    return enum_json_texts::lookup<SectionItemType>(kSectionItemTypeTexts, text);
}

QString toString(SectionItemType type) {
    return QStringLiteral("SectionItemType.")
           + enum_json_texts::textOf(kSectionItemTypeNames, type);
}

QString jsonTextOf(ItemHeaderType type) {
    return enum_json_texts::textOf(kItemHeaderTypeTexts, type);
}

std::optional<ItemHeaderType> itemHeaderTypeFromJsonText(const QString& text) {
    return enum_json_texts::lookup<ItemHeaderType>(kItemHeaderTypeTexts, text);
}

QString toString(ItemHeaderType type) {
    return QStringLiteral("ItemHeaderType.") + enum_json_texts::textOf(kItemHeaderTypeNames, type);
}

}  // namespace tarnwell
