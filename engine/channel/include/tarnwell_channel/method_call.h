/*
 * Holds one method call, its name and JSON arguments, compared by value.
 */
#pragma once

#include <string>

#include "tarnwell_channel/json.h"

namespace tarnwell::channel {

struct MethodCall {
    std::string method;
    Json arguments;

    bool operator==(const MethodCall&) const = default;
};

}  // namespace tarnwell::channel
