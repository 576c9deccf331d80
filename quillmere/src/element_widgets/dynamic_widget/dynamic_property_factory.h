#pragma once

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_property.h"
#include "quillmere/src/models/property_entries/property_entry_set.h"

namespace quillmere {

// Reads an element's args into its property model through an ordered set of property entries.
// Each level's constructor appends its entries after its parent's, so a factory holds the
// entries of its whole chain; a level that appends a name already held replaces that entry.
// Factories are made for one use.
class DynamicPropertyFactory {
public:
    using Entries = std::vector<PropertyEntrySet::Entry>;

    DynamicPropertyFactory();
    virtual ~DynamicPropertyFactory() = default;

    const PropertyEntrySet& entries() const { return entries_; }

    // Strips the names, then adds every entry at the end in order.
    void append(const Entries& entries);
    void strip(const QStringList& names);
    // Keeps only the held entries of these names.
    void retain(const QStringList& names);

    Entries defaultedProperties() const;
    PropertyMap defaultMap() const;

    // Without args the defaults; else each entry's value pulled from the args, in order, those
    // that are none left out; then postProcess. Throws what an entry throws (an unknown
    // validator kind, for one).
    PropertyMap fromDynamic(const std::optional<ValueMap>& args) const;
    virtual PropertyMap postProcess(PropertyMap map) const { return map; }

    // The kind's model of the args. Throws PropertyModelError for a value of the wrong type.
    virtual std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const;

private:
    PropertyEntrySet entries_;
};

}  // namespace quillmere
