#pragma once

namespace tarnwell {

// The parameter of a use case that needs none; all instances are equal.
struct NoParams {
    bool operator==(const NoParams&) const = default;
};

}  // namespace tarnwell
