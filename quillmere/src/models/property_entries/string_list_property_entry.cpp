/*
 * Turns a list value into texts, one for each element in order, so an empty list gives an empty
 * QStringList rather than nothing.
 */
#include "quillmere/src/models/property_entries/string_list_property_entry.h"

namespace quillmere {

std::optional<QStringList> StringListPropertyEntry::checkValueOtherTypes(const Value& value) const {
    const ValueList* list = value.asList();
    if (!list) {
        return std::nullopt;
    }
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(list->size()));
    for (const Value& element : *list) {
        texts << element.toText();
    }
    return texts;
}

}  // namespace quillmere
