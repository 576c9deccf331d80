#pragma once

#include <memory>

#include "i_platform.h"

namespace tarnwell {

// The platform the module runs on; tests may put a fake in its place.
class Platform {
public:
    static const IPlatform& current();
    static void setCurrent(std::shared_ptr<IPlatform> platform);
};

}  // namespace tarnwell
