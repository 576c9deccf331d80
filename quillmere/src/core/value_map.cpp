/*
 * Keeps entries in a vector in insertion order, beside a hash from key to position in that vector.
 * Lookups go through the hash; iteration and keys() follow the vector. A key occurs once, and both
 * containers must agree after a change: a new key is added to both, and a removal rebuilds the
 * hash.
 */
#include "quillmere/src/core/value_map.h"

#include <algorithm>

#include "quillmere/src/core/value.h"

namespace quillmere {

// The special members are defined here because the header only declares Value, and the vector of
// entries needs the complete type.
ValueMap::ValueMap() = default;

// A repeated key keeps its first place and takes the last value: a: 1, b: 2, a: 3 becomes a: 3, b:
// 2.
ValueMap::ValueMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        insert(entry.first, entry.second);
    }
}

ValueMap::ValueMap(const ValueMap& other) = default;
ValueMap::ValueMap(ValueMap&& other) noexcept = default;
ValueMap& ValueMap::operator=(const ValueMap& other) = default;
ValueMap& ValueMap::operator=(ValueMap&& other) noexcept = default;
ValueMap::~ValueMap() = default;

QStringList ValueMap::keys() const {
    QStringList result;
    result.reserve(size());
    for (const Entry& entry : entries_) {
        result << entry.first;
    }
    return result;
}

const Value* ValueMap::find(const QString& key) const {
    const auto position = index_.constFind(key);
    return position == index_.cend() ? nullptr : &entries_[*position].second;
}

Value* ValueMap::find(const QString& key) {
    const auto position = index_.constFind(key);
    return position == index_.cend() ? nullptr : &entries_[*position].second;
}

Value ValueMap::value(const QString& key) const {
    const Value* member = find(key);
    return member ? *member : Value();
}

Value& ValueMap::operator[](const QString& key) {
    if (Value* member = find(key)) {
        return *member;
    }
    insert(key, Value());
    // The new key was appended, so it is the last entry. A later insert or remove may move the
    // entries and leave this reference dangling.
    return entries_.back().second;
}

void ValueMap::insert(const QString& key, Value value) {
    if (Value* member = find(key)) {
        *member = std::move(value);
        return;
    }
    // The size before the append is the new entry's position, so the index is filled first.
    index_.insert(key, size());
    entries_.emplace_back(key, std::move(value));
}

bool ValueMap::remove(const QString& key) {
    const auto position = index_.constFind(key);
    if (position == index_.cend()) {
        return false;
    }
    entries_.erase(entries_.begin() + *position);
    // Entries behind the removed one have moved up: after removing a from a, b, c, the index still
    // has b at 1 and c at 2 instead of 0 and 1.
    reindex();
    return true;
}

ValueMap::const_iterator ValueMap::begin() const {
    return entries_.begin();
}

ValueMap::const_iterator ValueMap::end() const {
    return entries_.end();
}

bool ValueMap::operator==(const ValueMap& other) const {
    if (size() != other.size()) {
        return false;
    }
    // With equal sizes and unique keys, finding each key of this map in the other is enough; the
    // other can have no extra ones.
    return std::ranges::all_of(entries_, [&other](const Entry& entry) {
        const Value* member = other.find(entry.first);
        return member && *member == entry.second;
    });
}

void ValueMap::reindex() {
    index_.clear();
    for (qsizetype position = 0; position < size(); ++position) {
        index_.insert(entries_[position].first, position);
    }
}

}  // namespace quillmere
