/*
 * Reads a set of lookup entries from a stored list or a JSON text, leaves other values to the base
 * class, and decides changes by the shared set rule.
 */
#include "quillmere/src/registry/converters/lookup_entry_set_converter.h"

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/registry/converters/set_change_rule.h"

namespace quillmere {

LookupEntrySetConverter::Optional LookupEntrySetConverter::from(const Value& value) const {
    if (const ValueList* list = value.asList()) {
        try {
            return LookupEntry::setFromMap(*list);
        } catch (const TypeError&) {
            // A TypeError discards the list as a whole; no partly read set is returned.
            return std::nullopt;
        }
    }
    return PropertyValueConverter::from(value);
}

LookupEntrySetConverter::Optional LookupEntrySetConverter::parseValue(const QString& text) const {
    try {
        return LookupEntry::setFromJson(text);
    } catch (const TypeError&) {
        return std::nullopt;
    }
}

QString LookupEntrySetConverter::valueAsString(const Optional& value) const {
    return LookupEntry::setToJson(value);
}

bool LookupEntrySetConverter::hasChanged(const Optional& stored, const Optional& next) const {
    // Replaces the base class's comparison of text forms, so the output of setToJson has no say in
    // whether the set changed.
    return setHasChanged(stored, next);
}

}  // namespace quillmere
