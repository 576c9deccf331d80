/*
 * Names the job to reopen; params with equal job ids are equal.
 */
#pragma once

#include <cstdint>

namespace tarnwell {

struct UncompleteFormParam {
    std::int64_t jobId = 0;

    bool operator==(const UncompleteFormParam&) const = default;
};

}  // namespace tarnwell
