#pragma once

#include <stdexcept>

namespace tarnwell {

// An operation called on something in the wrong state, such as the first of no rows: a
// programming error, not a failure that a guarded block expects.
class StateError : public std::logic_error {
public:
    static constexpr const char* kNoElement = "No element";

    explicit StateError(const char* message = kNoElement) : std::logic_error(message) {}
};

}  // namespace tarnwell
