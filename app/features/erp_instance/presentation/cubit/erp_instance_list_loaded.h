#pragma once

#include <vector>

#include "features/erp_instance/domain/entities/erp_instance.h"

namespace tarnwell {

// The server answered with the instances the account may use, in their order.
struct ErpInstanceListLoaded {
    std::vector<ErpInstance> list;

    bool operator==(const ErpInstanceListLoaded&) const = default;
};

}  // namespace tarnwell
