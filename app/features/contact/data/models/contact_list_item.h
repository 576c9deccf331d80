#pragma once

#include <optional>
#include <vector>

#include "core/error/json_type_error.h"
#include "core/utils/date_time.h"
#include "core/utils/json.h"

namespace tarnwell::contact_list_item {

// The item's "lastModifiedOn": a text that reads as a date-time; anything else throws.
DateTime requireDateTime(const Json& item);
// "lastModifiedOn" as ISO-8601 text, with a final "Z" for a UTC time.
Json dateTimeJson(const DateTime& value);

// A stored or downloaded list of phone or e-mail objects: a JSON array whose every element reads
// as Item; anything else throws.
template <typename Item>
std::vector<Item> readList(const Json& array) {
    if (!array.is_array()) {
        throw JsonTypeError("A contact list is not a JSON array");
    }
    std::vector<Item> items;
    items.reserve(array.size());
    for (const Json& element : array) {
        items.push_back(Item::fromJson(element));
    }
    return items;
}

template <typename Item>
Json writeList(const std::vector<Item>& items) {
    Json array = Json::array();
    for (const Item& item : items) {
        array.push_back(item.toJson());
    }
    return array;
}

// The list as its stored JSON text; none for none.
template <typename Item>
std::optional<QString> storedText(const std::optional<std::vector<Item>>& items) {
    if (!items) {
        return std::nullopt;
    }
    return QString::fromStdString(writeList(*items).dump());
}

}  // namespace tarnwell::contact_list_item
