/*
 * Turns an element's args into the typed map that its property model is constructed from. The
 * entries gathered by append are asked in order for their values, the result goes through
 * postProcess, and produceModel hands it to the model together with the raw args.
 */
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_property_factory.h"

#include "quillmere/src/models/property_entries/boolean_property_entry.h"

namespace quillmere {

DynamicPropertyFactory::DynamicPropertyFactory() {
    append({std::make_shared<BooleanPropertyEntry>(QStringLiteral("preferredSizeWidget"), false)});
}

void DynamicPropertyFactory::append(const Entries& entries) {
    QStringList names;
    for (const PropertyEntrySet::Entry& entry : entries) {
        names.append(entry->name());
    }
    // Stripping first moves a replaced entry to the end: with a and b held, appending a new a
    // leaves b, a.
    strip(names);
    for (const PropertyEntrySet::Entry& entry : entries) {
        entries_.append(entry);
    }
}

void DynamicPropertyFactory::strip(const QStringList& names) {
    for (const QString& name : names) {
        entries_.remove(name);
    }
}

void DynamicPropertyFactory::retain(const QStringList& names) {
    entries_.retain(names);
}

DynamicPropertyFactory::Entries DynamicPropertyFactory::defaultedProperties() const {
    Entries defaulted;
    for (const PropertyEntrySet::Entry& entry : entries_) {
        if (entry->hasDefault()) {
            defaulted.push_back(entry);
        }
    }
    return defaulted;
}

PropertyMap DynamicPropertyFactory::defaultMap() const {
    PropertyMap map;
    for (const PropertyEntrySet::Entry& entry : defaultedProperties()) {
        map.emplace(entry->name(), entry->defaultAsAny());
    }
    return map;
}

// An empty args map is not the same as no args: it still goes through each entry's pullAnyFromMap,
// while nullopt takes the defaults directly.
PropertyMap DynamicPropertyFactory::fromDynamic(const std::optional<ValueMap>& args) const {
    if (!args) {
        return postProcess(defaultMap());
    }
    PropertyMap map;
    for (const PropertyEntrySet::Entry& entry : entries_) {
        std::any value = entry->pullAnyFromMap(*args);
        if (value.has_value()) {
            map.emplace(entry->name(), std::move(value));
        }
    }
    return postProcess(std::move(map));
}

// The args always arrive engaged here, so this path does not use defaultMap.
std::shared_ptr<const DynamicProperty> DynamicPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const DynamicProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
