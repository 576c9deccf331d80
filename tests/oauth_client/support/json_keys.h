#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tarnwell::oauth::testing {

// The keys of a JSON object in their stored order.
inline std::vector<std::string> keysOf(const nlohmann::ordered_json& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map.items()) {
        keys.push_back(key);
    }
    return keys;
}

}  // namespace tarnwell::oauth::testing
