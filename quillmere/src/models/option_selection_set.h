#pragma once

#include "quillmere/src/core/ordered_set.h"
#include "quillmere/src/models/option_selection.h"

namespace quillmere {

// The chosen options of a multiple choice, one per option value, in the order chosen.
class OptionSelectionSet final : public OrderedSet<OptionSelection>, public ValueObject {
public:
    using OrderedSet::OrderedSet;

    // An array of selection objects, in the set's order.
    std::optional<Value> jsonForm() const override;
    bool equals(const Value& other) const override;
    QString toString() const override;

    // The same members, in any order, as equals says.
    bool operator==(const OptionSelectionSet& other) const { return sameMembers(other); }
};

}  // namespace quillmere
