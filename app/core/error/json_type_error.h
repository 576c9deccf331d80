#pragma once

#include <stdexcept>

namespace tarnwell {

// JSON of the wrong shape for the model reading it. A programming error, not an Exception:
// guarded blocks let it reach the caller.
class JsonTypeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace tarnwell
