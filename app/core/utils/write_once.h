#pragma once

#include <memory>
#include <utility>

#include "core/error/state_error.h"

namespace tarnwell {

// A field that a later load fills exactly once. Reading it before, or setting it again, throws
// StateError. The value is shared between copies of the owner, so T may be declared only where
// the field is not set.
template <typename T>
class WriteOnce {
public:
    bool isSet() const { return value_ != nullptr; }

    const T& get() const {
        if (!value_) {
            throw StateError("Field has not been initialized.");
        }
        return *value_;
    }

    void set(T value) {
        if (value_) {
            throw StateError("Field has already been initialized.");
        }
        value_ = std::make_shared<const T>(std::move(value));
    }

private:
    std::shared_ptr<const T> value_;
};

}  // namespace tarnwell
