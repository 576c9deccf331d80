/*
 * Checks for an object, the key and a string in that order, so each test can rely on the one
 * before.
 */
#include "call_arguments.h"

namespace tarnwell::plugins {

std::optional<std::string> textArgument(const channel::Json& arguments, const char* key) {
    if (!arguments.is_object() || !arguments.contains(key) || !arguments[key].is_string()) {
        return std::nullopt;
    }
    return arguments[key].get<std::string>();
}

}  // namespace tarnwell::plugins
