#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/utils/json.h"
#include "item_header_type.h"
#include "value_item.h"

namespace tarnwell {

// The heading line of one group of rows.
struct Header {
    std::optional<QString> label;
    std::optional<QString> expandedLabel;
    Json expandedValue;
    // A text for a text heading, a list of value objects for a multi-value heading.
    Json value;
    std::optional<QString> trailingIcon;
    // None counts as expanded.
    std::optional<bool> expandedByDefault;
    ItemHeaderType headerType = ItemHeaderType::text;

    // Throws JsonTypeError for a member of another type. An unknown "HeaderType" text gives
    // unknownHeaderType.
    static Header fromJson(const Json& json);
    Json toJson() const;

    // The elements of a list value read in order; none when the value is no list. Note: an
    // element that is not a value object throws JsonTypeError here, not when the header is read.
    std::optional<std::vector<ValueItem>> valueItems() const;

    bool operator==(const Header&) const = default;
};

}  // namespace tarnwell
