#pragma once

#include <QString>
#include <optional>

#include "core/utils/json.h"
#include "section_item_type.h"

namespace tarnwell {

// One value of a multi-value heading or of a history entry.
struct ValueItem {
    std::optional<QString> value;
    // "Default" shows the normal colour; anything else, or none, highlights the value.
    std::optional<QString> colour;
    std::optional<SectionItemType> type;

    // Throws JsonTypeError for a member of another type and for a "Type" text not in the list.
    static ValueItem fromJson(const Json& json);
    // "Value", "Colour", "Type"; nulls included.
    Json toJson() const;

    bool operator==(const ValueItem&) const = default;
};

}  // namespace tarnwell
