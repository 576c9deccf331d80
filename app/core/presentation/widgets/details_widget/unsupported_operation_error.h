#pragma once

#include <stdexcept>

namespace tarnwell {

// An operation that the program asked for without setting up what it needs: a programming
// error, which guarded blocks let through.
class UnsupportedOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace tarnwell
