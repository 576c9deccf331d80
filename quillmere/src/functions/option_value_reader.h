#pragma once

#include <QString>

#include "quillmere/src/core/value.h"

namespace quillmere {

// An answer reduced to one property of its option selections: "v" the value, "t" the text, any
// other the caption. Answers without selections pass through as they are.
class OptionValueReader {
public:
    static Value getValue(const Value& value, const QString& property);
};

}  // namespace quillmere
