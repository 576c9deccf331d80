#pragma once

#include <optional>
#include <string_view>

#include "json.h"

namespace tarnwell {

// Reads JSON text a few times faster than nlohmann's parser, into the very value that parser
// makes of it: the same types (an integer with a minus is signed, one without unsigned, any
// other number a float), the same strings, and the same objects, keys in the order written and
// a repeated key keeping its first place and its last value.
//
// It reads only JSON of the usual sort and gives none for anything else, so that the caller
// hands the text to nlohmann's parser, which then decides: a text that is not JSON, and JSON
// with integers beyond 64 bits, numbers beyond the normal range of a double, nesting deeper
// than 256 levels, or a byte order mark.
class PlainJsonReader {
public:
    static constexpr int kMaxDepth = 256;

    static std::optional<Json> read(std::string_view text);
};

}  // namespace tarnwell
