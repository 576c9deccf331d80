#pragma once

#include "quillmere/src/core/value.h"

namespace quillmere {

// The outcome of validating a form: its final answers and whether every field is valid.
struct ValidData {
    ValueMap data;
    bool valid = false;

    bool operator==(const ValidData&) const = default;
};

}  // namespace quillmere
