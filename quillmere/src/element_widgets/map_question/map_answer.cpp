/*
 * Turns stored answers into MapItems and back, and flattens an item into one list of positions;
 * reading reports failure as an empty optional, so callers test the result instead of catching.
 */
#include "quillmere/src/element_widgets/map_question/map_answer.h"

#include <exception>

#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {

std::optional<MapItem> MapAnswer::read(const Value& value) {
    try {
        std::optional<MapItem> item;
        if (const QString* text = value.asText()) {
            item = MapItem::fromJson(Serialiser::deSerializeData(*text));
        } else if (const ValueMap* feature = value.asMap()) {
            item = MapItem::fromJson(*feature);
        }
        // A Feature may be read without an exception and still have an unknown geometry type, so
        // that case is turned away here.
        if (item && item->geometryType() == GeometryType::unknown) {
            return std::nullopt;
        }
        return item;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString MapAnswer::write(const MapItem& item) {
    return Serialiser::serialize(item.toJson());
}

std::vector<LatLng> MapAnswer::positions(const MapItem& item) {
    // The points are copied first, so the appends leave the item alone: 1 point, a line of 3 and a
    // ring of 4 give 8 positions.
    std::vector<LatLng> all = item.points();
    for (const MapItem::Line& line : item.lines()) {
        all.insert(all.end(), line.begin(), line.end());
    }
    for (const MapItem::Line& ring : item.polygons()) {
        all.insert(all.end(), ring.begin(), ring.end());
    }
    return all;
}

}  // namespace quillmere
