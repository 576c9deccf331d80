/*
 * Builds a lookup entry from whichever form is stored: maps and whole-number ids are handled in
 * from, while objects and texts go to the base class, which hands texts to parseValue.
 */
#include "quillmere/src/registry/converters/lookup_entry_converter.h"

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {

LookupEntryConverter::Optional LookupEntryConverter::from(const Value& value) const {
    if (const ValueMap* map = value.asMap()) {
        try {
            return std::make_shared<const LookupEntry>(LookupEntry::fromMap(*map));
        } catch (const TypeError&) {
            return std::nullopt;
        }
    }
    // The server form holds the entry as its id.
    if (const qint64* id = value.asInteger()) {
        return std::make_shared<const LookupEntry>(LookupEntry::fromId(*id));
    }
    return PropertyValueConverter::from(value);
}

LookupEntryConverter::Optional LookupEntryConverter::parseValue(const QString& text) const {
    // Only a text that decodes to a map is read as one; anything else, such as the text 42, goes
    // to fromString unchanged.
    if (const std::optional<Value> decoded = Serialiser::deSerialize(text);
        decoded && decoded->asMap()) {
        try {
            return std::make_shared<const LookupEntry>(LookupEntry::fromMap(*decoded->asMap()));
        } catch (const TypeError&) {
            // Not an entry's map; the text may still be an id.
        }
    }
    // Also reached after a decoded map was refused, so a text gives none only when this reading
    // fails too.
    try {
        return std::make_shared<const LookupEntry>(LookupEntry::fromString(text));
    } catch (const TypeError&) {
        return std::nullopt;
    }
}

QString LookupEntryConverter::valueAsString(const Optional& value) const {
    return value ? (*value)->toJson() : QString();
}

}  // namespace quillmere
