/*
 * Checks the shape of JSON coordinates before a value is taken from them. Two readers throw on a
 * mismatch, while the ring reader returns nothing, which lets its caller skip the position.
 */
#include "geo_json_positions.h"

#include <string>

#include "core/error/json_type_error.h"

namespace tarnwell::geo_json {

const Json& requireList(const Json& value, const char* what) {
    if (!value.is_array()) {
        throw JsonTypeError(std::string(what) + " is not a list but " + value.type_name());
    }
    return value;
}

// Just the asked index has to exist: [174] passes for index 0 and throws for index 1, so a caller
// that needs both must ask for both.
double requireNumberAt(const Json& position, std::size_t index) {
    const Json& list = requireList(position, "A position");
    if (list.size() <= index) {
        throw JsonTypeError("A position has fewer than two elements");
    }
    const Json& element = list[index];
    if (!element.is_number()) {
        throw JsonTypeError(std::string("A coordinate is not a number but ") + element.type_name());
    }
    return element.get<double>();
}

std::optional<MapPosition> ringPosition(const Json& position) {
    if (!position.is_array() || position.size() < 2 || !position[0].is_number()
        || !position[1].is_number()) {
        return std::nullopt;
    }
    return MapPosition{position[0].get<double>(), position[1].get<double>()};
}

}  // namespace tarnwell::geo_json
