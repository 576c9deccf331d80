#pragma once

#include "quillmere/src/core/ordered_set.h"
#include "quillmere/src/core/value.h"

namespace quillmere {

// A set of texts in the value store, such as the expressions that evaluated to no value.
class StringSet final : public OrderedSet<QString>, public ValueObject {
public:
    using OrderedSet::OrderedSet;

    // An array of the texts, in the set's order.
    std::optional<Value> jsonForm() const override;
    bool equals(const Value& other) const override;
    QString toString() const override;
};

}  // namespace quillmere
