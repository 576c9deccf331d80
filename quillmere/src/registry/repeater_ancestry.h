#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "quillmere/src/core/value_map.h"
#include "quillmere/src/registry/repeater_instance.h"

namespace quillmere {

// The chain of repeater instances that encloses a field, outermost first: repeater id to
// instance number.
class RepeaterAncestry {
public:
    using Entry = std::pair<QString, qint64>;

    RepeaterAncestry() = default;
    RepeaterAncestry(std::initializer_list<Entry> entries);

    // Every member must be a whole number; else TypeError.
    static RepeaterAncestry fromMap(const ValueMap& map);

    // The prefix of the enclosing instances, then the id.
    QString fullId(const QString& id) const;
    // None when there are no entries. Otherwise the segments of the entries in order, leaving
    // out the entry of the given repeater id and everything after it.
    std::optional<QString> generateAncestors(const std::optional<QString>& id = std::nullopt) const;
    // A new entry goes to the end; an existing one keeps its place.
    void applyParent(const RepeaterInstance& instance);

    const std::vector<Entry>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.empty(); }

    ValueMap toMap() const;
    QString toJson() const;

    // The same entries, in any order.
    bool operator==(const RepeaterAncestry& other) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace quillmere
