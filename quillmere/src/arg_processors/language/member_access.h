#pragma once

#include <QString>
#include <optional>

#include "quillmere/src/core/value.h"

namespace quillmere {

// The members the language reads from values: value, text and caption of an option selection,
// and a few standard ones (length, isEmpty, isNotEmpty; the parts of dates and times).
class MemberAccess {
public:
    // None for a member the value does not have.
    static std::optional<Value> read(const Value& object, const QString& member);
};

}  // namespace quillmere
