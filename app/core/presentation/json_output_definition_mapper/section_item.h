#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/utils/json.h"
#include "header.h"
#include "item.h"

namespace tarnwell {

// One group of rows: one box of a details panel.
struct SectionItem {
    std::optional<Header> header;
    // In a general section, with no header, marks the box as editable.
    std::optional<QString> sectionItemIcon;
    std::vector<Item> items;

    // "Items" must be a list of objects; a member of another type throws JsonTypeError.
    static SectionItem fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const SectionItem&) const = default;
};

}  // namespace tarnwell
