#pragma once

#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace quillmere {

// A set that keeps its members in the order they were added, as the answers that hold sets are
// written in that order. Members are few (the choices of one question), so lookups walk the list.
template <typename T, typename Equal = std::equal_to<T>>
class OrderedSet {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> members) {
        for (const T& member : members) {
            insert(member);
        }
    }

    // False when an equal member is already there; the set keeps that one.
    bool insert(T member) {
        if (contains(member)) {
            return false;
        }
        members_.push_back(std::move(member));
        return true;
    }

    bool contains(const T& member) const {
        return std::ranges::any_of(members_,
                                   [&member](const T& held) { return Equal{}(held, member); });
    }

    qsizetype size() const { return static_cast<qsizetype>(members_.size()); }
    bool isEmpty() const { return members_.empty(); }
    const_iterator begin() const { return members_.begin(); }
    const_iterator end() const { return members_.end(); }

    // The same members, in any order.
    bool sameMembers(const OrderedSet& other) const {
        return size() == other.size() && std::ranges::all_of(members_, [&other](const T& member) {
                   return other.contains(member);
               });
    }

private:
    std::vector<T> members_;
};

}  // namespace quillmere
