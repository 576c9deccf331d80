/*
 * Converts between GeoJSON features and map items. Reading lowers the type name, picks the reader
 * for that kind and fills just one of the three vectors; the small readers nest, from a coordinate
 * up through position and line to ring. Writing goes the other way through coordinates, whose
 * result decides whether the geometry gets any members. Bad input throws TypeError from whichever
 * reader meets it, so no half-read item is returned.
 */
#include "quillmere/src/models/map_item.h"

#include <cmath>

#include "quillmere/src/core/member_reader.h"
#include "quillmere/src/core/type_error.h"

namespace quillmere {

namespace {

Value position(const LatLng& point) {
    // GeoJSON puts longitude first, the reverse of LatLng: latitude -41 and longitude 174 become
    // [174, -41].
    return ValueList{point.longitude, point.latitude};
}

ValueList positions(const MapItem::Line& line) {
    ValueList result;
    for (const LatLng& point : line) {
        result.push_back(position(point));
    }
    return result;
}

// A coordinate written as a whole number ([174, -41], as many GeoJSON writers send them) is a
// number like any other.
double readCoordinate(const Value& value, double limit) {
    double coordinate = 0;
    if (const qint64* whole = value.asInteger()) {
        coordinate = static_cast<double>(*whole);
    } else {
        coordinate = MemberReader::decimal(value);
    }
    // The finite test is needed because NaN compares false with every limit and would pass the
    // second test. The limit itself is allowed: 180 passes as a longitude, 180.5 throws.
    if (!std::isfinite(coordinate) || std::abs(coordinate) > limit) {
        throw TypeError(QStringLiteral("A coordinate lies outside the world: %1").arg(coordinate));
    }
    return coordinate;
}

LatLng readPosition(const Value& value) {
    const ValueList& pair = MemberReader::list(value);
    // Numbers after the second, such as an altitude, are ignored and lost when the item is written
    // again.
    if (pair.size() < 2) {
        throw TypeError(QStringLiteral("A position needs a longitude and a latitude"));
    }
    // The order is swapped back here: [174, -41] gives latitude -41, checked against 90, and
    // longitude 174, checked against 180.
    return {readCoordinate(pair[1], 90.0), readCoordinate(pair[0], 180.0)};
}

MapItem::Line readLine(const Value& value) {
    MapItem::Line line;
    for (const Value& element : MemberReader::list(value)) {
        line.push_back(readPosition(element));
    }
    return line;
}

MapItem::Line readOuterRing(const Value& polygon) {
    const ValueList& rings = MemberReader::list(polygon);
    if (rings.empty()) {
        throw TypeError(QStringLiteral("A polygon needs its outer ring"));
    }
    // Rings after the first, which are holes in GeoJSON, are not even read, so an error in one
    // goes unnoticed.
    return readLine(rings.front());
}

// The element type follows from the reader: readPosition gives a vector of points, readLine and
// readOuterRing give a vector of lines, which is what the constructor takes.
template <typename Read>
auto readEach(const Value& value, Read read) {
    std::vector<decltype(read(value))> result;
    for (const Value& element : MemberReader::list(value)) {
        result.push_back(read(element));
    }
    return result;
}

}  // namespace

MapItem::MapItem(GeometryType geometryType, std::vector<LatLng> points, std::vector<Line> lines,
                 std::vector<Line> polygons)
    : geometryType_(geometryType),
      points_(std::move(points)),
      lines_(std::move(lines)),
      polygons_(std::move(polygons)) {
}

MapItem MapItem::fromJson(const ValueMap& feature) {
    // Kept in a local because geometry below is bound by reference and may point into it.
    const Value geometryValue = feature.value(QStringLiteral("geometry"));
    const ValueMap& geometry = MemberReader::map(geometryValue);
    const QString typeName = MemberReader::text(geometry, QStringLiteral("type")).toLower();
    const std::optional<GeometryType> type = enumFromName<GeometryType>(typeName);
    if (!type) {
        throw TypeError(QStringLiteral("No geometry type is called %1").arg(typeName));
    }
    const Value coordinates = geometry.value(QStringLiteral("coordinates"));
    switch (*type) {
        case GeometryType::point:
            return MapItem(*type, {readPosition(coordinates)});
        case GeometryType::multipoint:
            return MapItem(*type, readEach(coordinates, readPosition));
        case GeometryType::linestring:
            return MapItem(*type, {}, {readLine(coordinates)});
        case GeometryType::multilinestring:
            return MapItem(*type, {}, readEach(coordinates, readLine));
        case GeometryType::polygon:
            return MapItem(*type, {}, {}, {readOuterRing(coordinates)});
        case GeometryType::multipolygon:
            return MapItem(*type, {}, {}, readEach(coordinates, readOuterRing));
        case GeometryType::unknown:
            break;
    }
    return MapItem(GeometryType::unknown);
}

std::optional<Value> MapItem::coordinates() const {
    // The wrap argument sets the nesting depth: a line goes in as its list of positions, while a
    // polygon's ring needs one more list around it.
    const auto all = [](const std::vector<Line>& lines, auto wrap) {
        ValueList result;
        for (const Line& line : lines) {
            result.push_back(wrap(line));
        }
        return result;
    };
    switch (geometryType_) {
        case GeometryType::point:
            // The single kinds give no value when nothing is drawn, since there is no first
            // element to take.
            return points_.empty() ? std::nullopt : std::optional<Value>(position(points_.front()));
        case GeometryType::multipoint:
            return positions(points_);
        case GeometryType::linestring:
            return lines_.empty() ? std::nullopt : std::optional<Value>(positions(lines_.front()));
        case GeometryType::multilinestring:
            return all(lines_, [](const Line& line) { return Value(positions(line)); });
        case GeometryType::polygon:
            if (polygons_.empty()) {
                return std::nullopt;
            }
            // A polygon is a list of rings, so the one ring kept is wrapped in a list of its own:
            // [[[174, -41], ...]].
            return ValueList{Value(positions(polygons_.front()))};
        case GeometryType::multipolygon:
            return all(polygons_,
                       [](const Line& ring) { return Value(ValueList{Value(positions(ring))}); });
        case GeometryType::unknown:
            break;
    }
    return std::nullopt;
}

ValueMap MapItem::toJson() const {
    ValueMap geometry;
    if (const std::optional<Value> positions = coordinates()) {
        geometry.insert(QStringLiteral("type"), enumName(geometryType_));
        geometry.insert(QStringLiteral("coordinates"), *positions);
    }
    return {{QStringLiteral("type"), QStringLiteral("Feature")},
            {QStringLiteral("geometry"), geometry},
            {QStringLiteral("properties"), ValueMap()}};
}

}  // namespace quillmere
