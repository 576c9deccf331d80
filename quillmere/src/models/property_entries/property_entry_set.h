#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "quillmere/src/models/property_entries/property_entry_base.h"

namespace quillmere {

// A property factory's entries in order, at most one per name.
class PropertyEntrySet {
public:
    using Entry = std::shared_ptr<const PropertyEntryBase>;
    using const_iterator = std::vector<Entry>::const_iterator;

    // An entry of the same name is replaced: the new one, with its kind and default, goes to
    // the end.
    void append(Entry entry);
    // Drops the entry of that name; nothing when there is none.
    void remove(const QString& name);
    // Keeps only the held entries whose names are given, in their order.
    void retain(const QStringList& names);

    // The entry of that name, or null.
    const PropertyEntryBase* find(const QString& name) const;
    bool contains(const QString& name) const { return find(name) != nullptr; }
    qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace quillmere
