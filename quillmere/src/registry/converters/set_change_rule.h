#pragma once

#include <optional>

namespace quillmere {

// When a set-valued register writes: both none is no change, one none is a change, otherwise a
// change unless both hold the same members in any order.
template <typename Set>
bool setHasChanged(const std::optional<Set>& stored, const std::optional<Set>& next) {
    if (!stored || !next) {
        return stored.has_value() != next.has_value();
    }
    return !stored->sameMembers(*next);
}

}  // namespace quillmere
