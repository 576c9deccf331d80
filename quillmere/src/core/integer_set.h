#pragma once

#include "quillmere/src/core/ordered_set.h"
#include "quillmere/src/core/value.h"

namespace quillmere {

// A set of whole numbers in the value store, such as the instance indexes of a repeater.
class IntegerSet final : public OrderedSet<qint64>, public ValueObject {
public:
    using OrderedSet::OrderedSet;

    // An array of the numbers, in the set's order.
    std::optional<Value> jsonForm() const override;
    bool equals(const Value& other) const override;
    QString toString() const override;
};

}  // namespace quillmere
