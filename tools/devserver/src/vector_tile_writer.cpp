/*
 * Turns GeoJSON features into the nested protobuf messages of a vector tile. Each geometry is
 * projected to tile units and encoded as drawing commands while its bounding box is gathered;
 * features whose box misses the tile are dropped, and the rest go to a LayerBuilder chosen by
 * their layer name. A builder collects encoded features and shared key and value tables, and is
 * written out only after the last feature, when its tables are complete.
 */
#include "vector_tile_writer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <numbers>
#include <protozero/pbf_writer.hpp>
#include <vector>

namespace tarnwell::devserver {

namespace {

struct Point {
    long long x = 0;
    long long y = 0;
};
using Ring = std::vector<Point>;

struct TilePlace {
    int z;
    long long x;
    long long y;

    // Web Mercator: the position is placed on a world 2^z tiles wide, then made relative to this
    // tile's top left corner. At zoom 1, longitude 0 is worldX 1, which is 0 in tile x = 1 and
    // 4096 in tile x = 0. Results outside 0 to 4096 are normal for points beyond the tile.
    Point project(const Json& position) const {
        const double lon = position.at(0).get<double>();
        // The projection runs off to infinity at the poles; this latitude is where the Mercator
        // world becomes square.
        const double lat = std::clamp(position.at(1).get<double>(), -85.0511, 85.0511);
        const double scale = std::ldexp(1.0, z);
        const double worldX = (lon + 180.0) / 360.0 * scale;
        const double radians = lat * std::numbers::pi / 180.0;
        const double worldY =
            (1.0 - std::log(std::tan(radians) + 1.0 / std::cos(radians)) / std::numbers::pi) / 2.0
            * scale;
        return {std::llround((worldX - double(x)) * VectorTileWriter::kExtent),
                std::llround((worldY - double(y)) * VectorTileWriter::kExtent)};
    }
};

// Packs the command id into the low three bits and the repeat count above them: LineTo (2) with 3
// points is 2 | 3 << 3 = 26.
uint32_t command(uint32_t id, uint32_t count) {
    return (id & 0x7) | (count << 3);
}

// Maps signed steps to unsigned ones so that small negatives stay short as varints: 0, -1, 1, -2
// become 0, 1, 2, 3.
uint32_t zigzag(long long value) {
    return uint32_t((value << 1) ^ (value >> 63));
}

// Shoelace sum, needing a ring whose last point repeats the first, as nothing here joins the end
// to the start. The square (0,0), (10,0), (10,10), (0,10), (0,0) gives 200, positive because y
// points down.
long long doubledArea(const Ring& ring) {
    long long area = 0;
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        area += ring[i].x * ring[i + 1].y - ring[i + 1].x * ring[i].y;
    }
    return area;
}

// Builds the command stream of one feature. Points are written as steps from the previous point,
// so each feature needs a fresh instance, whose cursor starts at (0, 0).
class Geometry {
public:
    void path(const Ring& points, bool closed) {
        if (points.empty()) {
            return;
        }
        // ClosePath draws the last edge, so a closed ring's repeated end point is left out: five
        // points of a square become one MoveTo, a LineTo of 3 and a ClosePath.
        const size_t count = closed ? points.size() - 1 : points.size();
        commands_.push_back(command(1, 1));
        move(points[0]);
        if (count > 1) {
            commands_.push_back(command(2, uint32_t(count - 1)));
            for (size_t i = 1; i < count; ++i) {
                move(points[i]);
            }
        }
        if (closed) {
            commands_.push_back(command(7, 1));
        }
    }
    void points(const Ring& points) {
        commands_.push_back(command(1, uint32_t(points.size())));
        for (const Point& point : points) {
            move(point);
        }
    }
    const std::vector<uint32_t>& commands() const { return commands_; }

private:
    void move(const Point& to) {
        commands_.push_back(zigzag(to.x - cursor_.x));
        commands_.push_back(zigzag(to.y - cursor_.y));
        cursor_ = to;
    }

    std::vector<uint32_t> commands_;
    // Carries over from one ring to the next: ClosePath does not move it, so a hole's MoveTo is a
    // step from the last vertex written for the ring before.
    Point cursor_;
};

// Rings in tile units, exteriors turned to positive area (y down) and holes to negative.
std::vector<Ring> polygonRings(const Json& rings, const TilePlace& place) {
    std::vector<Ring> out;
    for (const Json& ring : rings) {
        Ring projected;
        for (const Json& position : ring) {
            projected.push_back(place.project(position));
        }
        // GeoJSON puts the exterior ring first and holes after it. Readers of the tile tell them
        // apart by the sign of the area, so a ring wound the wrong way is reversed.
        const bool exterior = out.empty();
        if ((doubledArea(projected) > 0) != exterior) {
            std::reverse(projected.begin(), projected.end());
        }
        out.push_back(std::move(projected));
    }
    return out;
}

struct Encoded {
    uint32_t type = 0;
    std::vector<uint32_t> commands;
    // The box starts inside out, so the first point sets both corners; with no points it stays
    // that way and meetsTile() is false.
    Point min{LLONG_MAX, LLONG_MAX};
    Point max{LLONG_MIN, LLONG_MIN};

    void cover(const Ring& ring) {
        for (const Point& point : ring) {
            min = {std::min(min.x, point.x), std::min(min.y, point.y)};
            max = {std::max(max.x, point.x), std::max(max.y, point.y)};
        }
    }
    // Touching the edge counts, so a point at x = 4096 goes into this tile and, as x = 0, into its
    // right neighbour.
    bool meetsTile() const {
        return max.x >= 0 && max.y >= 0 && min.x <= VectorTileWriter::kExtent
               && min.y <= VectorTileWriter::kExtent;
    }
};

// Handles Point, LineString and Polygon; another type leaves out.type at 0, which makes tile()
// skip the feature. A geometry without "type" or "coordinates" throws.
Encoded encoded(const Json& geometry, const TilePlace& place) {
    Encoded out;
    Geometry commands;
    const std::string type = geometry.at("type").get<std::string>();
    const Json& coordinates = geometry.at("coordinates");
    if (type == "Point") {
        const Ring ring{place.project(coordinates)};
        out.type = 1;
        out.cover(ring);
        commands.points(ring);
    } else if (type == "LineString") {
        Ring ring;
        for (const Json& position : coordinates) {
            ring.push_back(place.project(position));
        }
        out.type = 2;
        out.cover(ring);
        commands.path(ring, false);
    } else if (type == "Polygon") {
        out.type = 3;
        for (const Ring& ring : polygonRings(coordinates, place)) {
            out.cover(ring);
            commands.path(ring, true);
        }
    }
    out.commands = commands.commands();
    return out;
}

// One tile layer being written: features first, then the key and value tables they index.
class LayerBuilder {
public:
    void add(uint64_t id, const Json& properties, const Encoded& geometry) {
        std::string feature;
        protozero::pbf_writer writer(feature);
        std::vector<uint32_t> tags;
        for (const auto& [key, value] : properties.items()) {
            // "layer" has already chosen the builder, and tile values can only be scalars.
            if (key == "layer" || value.is_null() || value.is_object() || value.is_array()) {
                continue;
            }
            tags.push_back(indexOf(keys_, key));
            // Tags are pairs of a key index and a value index. Values are told apart by their JSON
            // text, so the number 1 and the string "1" get separate entries, while valueJson_
            // keeps the typed value for writing.
            tags.push_back(indexOf(values_, value.dump()));
            valueJson_[value.dump()] = value;
        }
        writer.add_uint64(1, id);
        writer.add_packed_uint32(2, tags.begin(), tags.end());
        writer.add_enum(3, int32_t(geometry.type));
        writer.add_packed_uint32(4, geometry.commands.begin(), geometry.commands.end());
        features_.push_back(std::move(feature));
    }

    std::string finished(const std::string& name) const {
        std::string layer;
        protozero::pbf_writer writer(layer);
        writer.add_uint32(15, 2);
        writer.add_string(1, name);
        for (const std::string& feature : features_) {
            writer.add_message(2, feature);
        }
        // Tags refer to keys and values by position, so both tables must be written in index
        // order, not in the map's alphabetical order.
        for (const std::string& key : ordered(keys_)) {
            writer.add_string(3, key);
        }
        for (const std::string& value : ordered(values_)) {
            writer.add_message(4, valueMessage(valueJson_.at(value)));
        }
        writer.add_uint32(5, VectorTileWriter::kExtent);
        return layer;
    }

private:
    static uint32_t indexOf(std::map<std::string, uint32_t>& table, const std::string& entry) {
        const auto found = table.find(entry);
        if (found != table.end()) {
            return found->second;
        }
        // A new entry takes the current size as its index and none is removed, so indexes run from
        // 0 without gaps; ordered() relies on this to fill its vector.
        const auto index = uint32_t(table.size());
        table.emplace(entry, index);
        return index;
    }

    static std::vector<std::string> ordered(const std::map<std::string, uint32_t>& table) {
        std::vector<std::string> entries(table.size());
        for (const auto& [entry, index] : table) {
            entries[index] = entry;
        }
        return entries;
    }

    // Each value message carries one field, chosen by the JSON type: whole numbers go as sint64,
    // and what is left, the fractional ones, as double.
    static std::string valueMessage(const Json& value) {
        std::string message;
        protozero::pbf_writer writer(message);
        if (value.is_string()) {
            writer.add_string(1, value.get<std::string>());
        } else if (value.is_boolean()) {
            writer.add_bool(7, value.get<bool>());
        } else if (value.is_number_integer()) {
            writer.add_sint64(6, value.get<int64_t>());
        } else {
            writer.add_double(3, value.get<double>());
        }
        return message;
    }

    std::vector<std::string> features_;
    std::map<std::string, uint32_t> keys_;
    std::map<std::string, uint32_t> values_;
    std::map<std::string, Json> valueJson_;
};

}  // namespace

std::string VectorTileWriter::tile(const Json& features, int z, long long x, long long y) {
    const TilePlace place{z, x, y};
    std::map<std::string, LayerBuilder> layers;
    // The collection must be a JSON object, as value() throws on other types; one without
    // "features" gives an empty tile.
    const Json all = features.value("features", Json::array());
    for (size_t index = 0; index < all.size(); ++index) {
        const Json& feature = all[index];
        const Json properties = feature.value("properties", Json::object());
        const Encoded geometry = encoded(feature.at("geometry"), place);
        if (geometry.type == 0 || !geometry.meetsTile()) {
            continue;
        }
        // Ids follow the collection, so a feature keeps its id in every tile.
        layers[properties.value("layer", "features")].add(index + 1, properties, geometry);
    }
    std::string tile;
    protozero::pbf_writer writer(tile);
    // A builder exists only once a feature has met the tile, so no empty layer is written and a
    // tile that nothing meets is an empty string. Layers come out sorted by name.
    for (const auto& [name, layer] : layers) {
        writer.add_message(3, layer.finished(name));
    }
    return tile;
}

}  // namespace tarnwell::devserver
