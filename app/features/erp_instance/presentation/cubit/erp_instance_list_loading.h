#pragma once

namespace tarnwell {

// The list request runs.
struct ErpInstanceListLoading {
    bool operator==(const ErpInstanceListLoading&) const = default;
};

}  // namespace tarnwell
