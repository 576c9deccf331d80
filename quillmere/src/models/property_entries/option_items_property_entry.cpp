/*
 * Converts a list of option objects all or nothing: the first element that fails discards those
 * already read.
 */
#include "quillmere/src/models/property_entries/option_items_property_entry.h"

#include "quillmere/src/core/type_error.h"

namespace quillmere {

std::optional<OptionItems> OptionItemsPropertyEntry::checkValueOtherTypes(
    const Value& value) const {
    const ValueList* list = value.asList();
    if (!list) {
        return std::nullopt;
    }
    // An empty list gives empty items rather than none, so the default does not replace it.
    OptionItems items;
    items.reserve(list->size());
    for (const Value& element : *list) {
        const ValueMap* object = element.asMap();
        if (!object) {
            return std::nullopt;
        }
        try {
            // Only a TypeError becomes none; another exception passes through to the caller.
            items.push_back(OptionItem::fromDynamic(*object));
        } catch (const TypeError&) {
            return std::nullopt;
        }
    }
    return items;
}

}  // namespace quillmere
