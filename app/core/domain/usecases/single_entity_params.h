#pragma once

namespace tarnwell {

// The parameter of a use case that works on one entity.
template <typename T>
struct SingleEntityParams {
    T entity;

    bool operator==(const SingleEntityParams&) const = default;
};

}  // namespace tarnwell
