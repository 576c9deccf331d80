/*
 * Holds the entries in a vector and keeps them unique by name through linear scans: append drops
 * an equal entry before it pushes, so find can stop at its first match.
 */
#include "quillmere/src/models/property_entries/property_entry_set.h"

#include <algorithm>

namespace quillmere {

void PropertyEntrySet::append(Entry entry) {
    // Has to run before the push, because the move leaves entry null and the comparison
    // dereferences it.
    std::erase_if(entries_, [&entry](const Entry& held) { return *held == *entry; });
    entries_.push_back(std::move(entry));
}

void PropertyEntrySet::remove(const QString& name) {
    std::erase_if(entries_, [&name](const Entry& held) { return held->name() == name; });
}

void PropertyEntrySet::retain(const QStringList& names) {
    std::erase_if(entries_, [&names](const Entry& held) { return !names.contains(held->name()); });
}

const PropertyEntryBase* PropertyEntrySet::find(const QString& name) const {
    const auto found = std::ranges::find_if(
        entries_, [&name](const Entry& entry) { return entry->name() == name; });
    return found == entries_.end() ? nullptr : found->get();
}

}  // namespace quillmere
