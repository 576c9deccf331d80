#pragma once

#include <concepts>
#include <memory>

#include "quillmere/src/core/ordered_set.h"
#include "quillmere/src/models/lookup_entry.h"

namespace quillmere {

struct SameLookupEntry {
    bool operator()(const std::shared_ptr<const LookupEntry>& left,
                    const std::shared_ptr<const LookupEntry>& right) const {
        return *left == *right;
    }
};

// The chosen entries of a lookup question, one per id, in the order chosen; each keeps its kind.
class LookupEntrySet final : public OrderedSet<std::shared_ptr<const LookupEntry>, SameLookupEntry>,
                             public ValueObject {
public:
    using OrderedSet::insert;

    template <std::derived_from<LookupEntry> Entry>
    bool add(Entry entry) {
        return insert(std::make_shared<const Entry>(std::move(entry)));
    }

    // The same entries by id, in any order.
    bool operator==(const LookupEntrySet& other) const { return sameMembers(other); }

    // An array of entry objects, in the set's order.
    std::optional<Value> jsonForm() const override;
    bool equals(const Value& other) const override;
    QString toString() const override;
};

}  // namespace quillmere
