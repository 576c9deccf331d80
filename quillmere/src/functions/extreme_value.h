#pragma once

#include "quillmere/src/core/value.h"

namespace quillmere {

// The largest or smallest element of a list, as MAX and MIN give it: selections and option maps
// count by their values, numeric texts by their numbers (the result is then a text again), and
// on a tie the earliest element wins. None elements are passed over; none for none, an empty
// list or a list of nones.
class ExtremeValue {
public:
    enum class Direction { largest, smallest };

    static Value find(const Value& list, Direction direction);
};

}  // namespace quillmere
