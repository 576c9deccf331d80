#pragma once

#include <QString>
#include <optional>

#include "core/utils/json.h"
#include "section_item_type.h"

namespace tarnwell {

// One row of a details panel.
struct Item {
    // A map row's position.
    struct Position {
        double latitude = 0;
        double longitude = 0;
        bool operator==(const Position&) const = default;
    };

    std::optional<QString> label;
    // Its form depends on the item type.
    Json value;
    std::optional<QString> icon;
    std::optional<double> zoom;
    Json center;
    SectionItemType itemType = SectionItemType::text;
    // The adhoc form key of a request-for-change row.
    std::optional<QString> sharedDefinitionKey;

    // Throws JsonTypeError for a member of another type. An unknown "ItemType" text gives
    // unknownSectionItemType; a whole-number "Zoom" is read as a real.
    static Item fromJson(const Json& json);
    Json toJson() const;

    // "Center" as a position: an object whose "Y" (latitude) and "X" (longitude) are both JSON
    // numbers written with a decimal point; none otherwise (a whole-number literal is no
    // position).
    std::optional<Position> centerPosition() const;

    bool operator==(const Item&) const = default;
};

}  // namespace tarnwell
