/*
 * Reduces an answer to one property of its option selections. getValue tries the shapes in a fixed
 * order: null, one selection, a selection set, a map with the property's key, a list of
 * selections, a list of maps. What matches none of them comes back unchanged. Selections are read
 * through their accessors, maps through the key that mapKey gives for the same property code.
 */
#include "quillmere/src/functions/option_value_reader.h"

#include <algorithm>

#include "quillmere/src/models/option_selection.h"
#include "quillmere/src/models/option_selection_set.h"

namespace quillmere {

namespace {

QString selectionProperty(const OptionSelection& selection, const QString& property) {
    if (property == QLatin1String("v")) {
        return selection.value();
    }
    if (property == QLatin1String("t")) {
        return selection.text();
    }
    return selection.caption();
}

QString mapKey(const QString& property) {
    if (property == QLatin1String("v")) {
        return QStringLiteral("value");
    }
    if (property == QLatin1String("t")) {
        return QStringLiteral("text");
    }
    return QStringLiteral("caption");
}

// The empty list is excluded by hand because all_of is true for no elements; getValue then returns
// it as it is.
bool isSelectionList(const ValueList& list) {
    return !list.empty() && std::ranges::all_of(list, [](const Value& element) {
        return element.as<OptionSelection>() != nullptr;
    });
}

}  // namespace

Value OptionValueReader::getValue(const Value& value, const QString& property) {
    if (value.isNull()) {
        return {};
    }
    if (const auto* selection = value.as<OptionSelection>()) {
        return selectionProperty(*selection, property);
    }
    if (const auto* set = value.as<OptionSelectionSet>()) {
        // The set of the property's values: equal properties are one member.
        ValueList properties;
        for (const OptionSelection& member : *set) {
            Value each = selectionProperty(member, property);
            if (std::ranges::find(properties, each) == properties.end()) {
                properties.push_back(std::move(each));
            }
        }
        return properties;
    }
    const QString key = mapKey(property);
    if (const ValueMap* map = value.asMap(); map && map->contains(key)) {
        return map->value(key);
    }
    if (const ValueList* list = value.asList()) {
        if (isSelectionList(*list)) {
            ValueList properties;
            for (const Value& element : *list) {
                // The dereference relies on isSelectionList having checked each element. Unlike in
                // the set above, duplicates stay, so results line up with the list.
                properties.push_back(selectionProperty(*element.as<OptionSelection>(), property));
            }
            return properties;
        }
        if (!list->empty() && list->front().asMap()) {
            // The front element alone decides whether the key is looked up in the list. Later
            // elements that are no map or lack the key are skipped: [{value: 1}, {text: a}] read
            // with "v" gives [1].
            if (!list->front().asMap()->contains(key)) {
                return value;
            }
            ValueList entries;
            for (const Value& element : *list) {
                if (const ValueMap* map = element.asMap(); map && map->contains(key)) {
                    entries.push_back(map->value(key));
                }
            }
            return entries;
        }
    }
    return value;
}

}  // namespace quillmere
