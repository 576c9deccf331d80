#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/error/json_type_error.h"
#include "core/utils/json.h"
#include "core/utils/json_reader.h"

namespace tarnwell::output_definition_json {

// An enum member of an output definition: absent or null gives the default, a text not in the
// list gives the unknown value, any other kind of value throws JsonTypeError.
template <typename Enum>
Enum enumMember(const Json& object, const char* key, Enum absent, Enum unknown,
                std::optional<Enum> (*lookup)(const QString&)) {
    const std::optional<QString> text = json::stringOrNull(object, key);
    if (!text) {
        return absent;
    }
    return lookup(*text).value_or(unknown);
}

// Each element of the list read as a T; an element that is not an object throws JsonTypeError.
template <typename T>
std::vector<T> objectsOf(const Json& list, const char* key) {
    std::vector<T> values;
    values.reserve(list.size());
    for (const Json& element : list) {
        if (!element.is_object()) {
            throw JsonTypeError(std::string("An element of \"") + key + "\" is not an object");
        }
        values.push_back(T::fromJson(element));
    }
    return values;
}

template <typename T>
Json jsonOf(const std::vector<T>& values) {
    Json list = Json::array();
    for (const T& value : values) {
        list.push_back(value.toJson());
    }
    return list;
}

}  // namespace tarnwell::output_definition_json
