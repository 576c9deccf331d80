/*
 * Turns the body of a vector tile into layers of features. `decode` inflates a gzip body, walks
 * the protobuf fields and hands each layer to layerOf, which gathers keys, values and raw features
 * first and resolves the features once the layer is read to its end. Failures are contained by
 * scope: a malformed feature is dropped alone, a layer with an unusable version or extent is left
 * out, and a body that does not inflate or parse refuses the whole tile.
 */
#include "mapview/vector_tile_decoder.h"

#include <zlib.h>
#include <QLoggingCategory>
#include <protozero/exception.hpp>
#include <protozero/pbf_reader.hpp>

namespace tarnwell::mapview {
namespace {

Q_LOGGING_CATEGORY(vectorTileLog, "tarnwell.mapview.vectortiles")

using Json = nlohmann::ordered_json;
using Feature = VectorTileFeature;

// Field numbers of the vector tile schema.
enum : uint32_t {
    kTileLayers = 3,
    kLayerVersion = 15,
    kLayerName = 1,
    kLayerFeatures = 2,
    kLayerKeys = 3,
    kLayerValues = 4,
    kLayerExtent = 5,
    kFeatureId = 1,
    kFeatureTags = 2,
    kFeatureType = 3,
    kFeatureGeometry = 4,
};

enum : uint32_t { kMoveTo = 1, kLineTo = 2, kClosePath = 7 };
constexpr uint32_t kHighestVersion = 2;

using WireType = protozero::pbf_wire_type;

// The field is read only when it comes in the wire type its schema gives; anything else is
// skipped (the reader asserts the type).
bool is(const protozero::pbf_reader& reader, WireType type) {
    return reader.wire_type() == type;
}

bool isGzip(const QByteArray& body) {
    return body.size() >= 2 && uint8_t(body[0]) == 0x1f && uint8_t(body[1]) == 0x8b;
}

// Gives JSON null when the message holds no value of a known kind; when it holds several, the last
// one wins.
Json valueOf(protozero::pbf_reader value) {
    Json result;
    while (value.next()) {
        const bool varint = is(value, WireType::varint);
        if (value.tag() == 1 && is(value, WireType::length_delimited)) {
            result = value.get_string();
        } else if (value.tag() == 2 && is(value, WireType::fixed32)) {
            result = double(value.get_float());
        } else if (value.tag() == 3 && is(value, WireType::fixed64)) {
            result = value.get_double();
        } else if (value.tag() == 4 && varint) {
            // Tags 4, 5 and 6 share a wire type but not a meaning: the varint 3 is 3 as int64 or
            // uint64, but -2 as sint64.
            result = value.get_int64();
        } else if (value.tag() == 5 && varint) {
            result = value.get_uint64();
        } else if (value.tag() == 6 && varint) {
            result = value.get_sint64();
        } else if (value.tag() == 7 && varint) {
            result = value.get_bool();
        } else {
            // A field must be read or skipped before `next` is called again.
            value.skip();
        }
    }
    return result;
}

// A feature with its tags and geometry still as plain numbers, because the keys and values its
// tags point to may come later in the layer than the feature itself.
struct RawFeature {
    std::optional<uint64_t> id;
    uint32_t type = 0;
    std::vector<uint32_t> tags;
    std::vector<uint32_t> geometry;
};

// Tags and geometry are taken only in packed form. A field that comes twice replaces what was read
// before.
RawFeature rawFeatureOf(protozero::pbf_reader feature) {
    RawFeature raw;
    while (feature.next()) {
        const bool varint = is(feature, WireType::varint);
        const bool packed = is(feature, WireType::length_delimited);
        if (feature.tag() == kFeatureId && varint) {
            raw.id = feature.get_uint64();
        } else if (feature.tag() == kFeatureTags && packed) {
            const auto tags = feature.get_packed_uint32();
            raw.tags.assign(tags.begin(), tags.end());
        } else if (feature.tag() == kFeatureType && varint) {
            raw.type = uint32_t(feature.get_enum());
        } else if (feature.tag() == kFeatureGeometry && packed) {
            const auto commands = feature.get_packed_uint32();
            raw.geometry.assign(commands.begin(), commands.end());
        } else {
            feature.skip();
        }
    }
    return raw;
}

// Undoes zigzag coding, which keeps small negative numbers short: 0, 1, 2, 3 stand for 0, -1, 1,
// -2. The 64-bit result leaves room for the running sums in pathsOf.
int64_t unzigzag(uint32_t value) {
    return int64_t(value >> 1) ^ -int64_t(value & 1);
}

// The geometry as paths, each MoveTo starting one; none when a command is unknown or its count
// runs past the data.
std::optional<std::vector<Feature::Path>> pathsOf(const std::vector<uint32_t>& commands,
                                                  bool closes) {
    std::vector<Feature::Path> paths;
    int64_t x = 0;
    int64_t y = 0;
    size_t at = 0;
    while (at < commands.size()) {
        // The low three bits hold the command, the rest its repeat count: 9 is one MoveTo, 18 is
        // two LineTo.
        const uint32_t id = commands[at] & 0x7;
        const uint64_t count = commands[at] >> 3;
        ++at;
        if (id == kClosePath) {
            if (!closes || paths.empty() || paths.back().empty()) {
                return std::nullopt;
            }
            // Repeating the first point closes the ring explicitly, which doubledArea relies on.
            // The cursor stays at the last drawn point, because the next command is relative to
            // that.
            paths.back().push_back(paths.back().front());
            continue;
        }
        // Each repeat takes two numbers. Checking the count against what remains lets the loop
        // below read without bounds checks.
        if ((id != kMoveTo && id != kLineTo) || count * 2 > commands.size() - at) {
            return std::nullopt;
        }
        // A line needs a path to extend; without one, `paths.back()` below would be undefined.
        if (id == kLineTo && paths.empty()) {
            return std::nullopt;
        }
        for (uint64_t i = 0; i < count; ++i) {
            x += unzigzag(commands[at++]);
            y += unzigzag(commands[at++]);
            // A MoveTo repeated three times makes three paths of one point, the way multipoints
            // arrive; featureOf joins them.
            if (id == kMoveTo) {
                paths.emplace_back();
            }
            paths.back().emplace_back(double(x), double(y));
        }
    }
    return paths;
}

// Twice the signed area; positive for an exterior ring in tile space (y down).
double doubledArea(const Feature::Path& ring) {
    // The closed square (0,0), (10,0), (10,10), (0,10) sums to 0 + 100 + 100 + 0 = 200; walked the
    // other way it gives -200.
    double area = 0.0;
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        area += ring[i].x() * ring[i + 1].y() - ring[i + 1].x() * ring[i].y();
    }
    return area;
}

// Groups rings by winding, so their order matters: a positive ring opens a polygon and a negative
// one becomes a hole of the latest. Rings without area, and holes before the first exterior, are
// dropped.
std::vector<Feature::Polygon> polygonsOf(std::vector<Feature::Path> rings) {
    std::vector<Feature::Polygon> polygons;
    for (Feature::Path& ring : rings) {
        const double area = doubledArea(ring);
        if (area > 0.0) {
            polygons.push_back({std::move(ring)});
        } else if (area < 0.0 && !polygons.empty()) {
            polygons.back().push_back(std::move(ring));
        }
    }
    return polygons;
}

// Needs the layer's complete keys and values. Gives none when the tags do not pair up or point
// outside them, the type is unknown to the enum, or the geometry is malformed.
std::optional<Feature> featureOf(const RawFeature& raw, const VectorTileLayerData& layer) {
    Feature feature;
    feature.id = raw.id;
    if (raw.tags.size() % 2 != 0) {
        return std::nullopt;
    }
    for (size_t i = 0; i < raw.tags.size(); i += 2) {
        if (raw.tags[i] >= layer.keys.size() || raw.tags[i + 1] >= layer.values.size()) {
            return std::nullopt;
        }
        // Tags alternate between key and value indices: 0, 2 sets the property named by `keys[0]`
        // to `values[2]`. A repeated key keeps its last value.
        feature.properties[layer.keys[raw.tags[i]]] = layer.values[raw.tags[i + 1]];
    }
    // Checked before the cast, so that the enum only ever holds one of its named values.
    if (raw.type > uint32_t(Feature::Type::polygon)) {
        return std::nullopt;
    }
    feature.type = Feature::Type(raw.type);
    auto paths = pathsOf(raw.geometry, feature.type == Feature::Type::polygon);
    if (!paths) {
        return std::nullopt;
    }
    switch (feature.type) {
        case Feature::Type::point: {
            Feature::Path points;
            for (const Feature::Path& path : *paths) {
                points.insert(points.end(), path.begin(), path.end());
            }
            feature.paths = {std::move(points)};
            break;
        }
        case Feature::Type::lineString:
            feature.paths = std::move(*paths);
            break;
        case Feature::Type::polygon:
            feature.polygons = polygonsOf(std::move(*paths));
            break;
        case Feature::Type::unknown:
            // The feature is kept with its id and properties but without its geometry.
            break;
    }
    return feature;
}

std::optional<VectorTileLayerData> layerOf(protozero::pbf_reader layer) {
    VectorTileLayerData data;
    std::vector<RawFeature> raws;
    while (layer.next()) {
        const bool varint = is(layer, WireType::varint);
        const bool bytes = is(layer, WireType::length_delimited);
        const uint32_t tag = layer.tag();
        if (tag == kLayerVersion && varint) {
            data.version = layer.get_uint32();
        } else if (tag == kLayerName && bytes) {
            data.name = QString::fromStdString(layer.get_string());
        } else if (tag == kLayerFeatures && bytes) {
            raws.push_back(rawFeatureOf(layer.get_message()));
        } else if (tag == kLayerKeys && bytes) {
            data.keys.push_back(layer.get_string());
        } else if (tag == kLayerValues && bytes) {
            data.values.push_back(valueOf(layer.get_message()));
        } else if (tag == kLayerExtent && varint) {
            data.extent = layer.get_uint32();
        } else {
            layer.skip();
        }
    }
    // Checked only after the loop, since protobuf fields may come in any order. Coordinates are
    // measured against the extent, so zero would give them no scale.
    if (data.extent == 0 || data.version > kHighestVersion) {
        qCDebug(vectorTileLog).noquote() << "vector tile layer left out:" << data.name << "version"
                                         << data.version << "extent" << data.extent;
        return std::nullopt;
    }
    for (const RawFeature& raw : raws) {
        if (std::optional<Feature> feature = featureOf(raw, data)) {
            data.features.push_back(std::move(*feature));
        }
    }
    return data;
}

}  // namespace

std::optional<QByteArray> VectorTileDecoder::inflated(const QByteArray& body) {
    // A body without the gzip signature is passed on as it is.
    if (!isGzip(body)) {
        return body;
    }
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer in place of its own
    // format.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        return std::nullopt;
    }
    QByteArray out;
    char chunk[16384];
    // zlib declares its input pointer non-const, but inflate only reads from it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
    stream.avail_in = uInt(body.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            break;
        }
        out.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        // Checked after each chunk, so the output passes the limit by at most 16 KiB before the
        // loop stops.
        if (out.size() > kMaxInflatedBytes) {
            status = Z_MEM_ERROR;
        } else if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_DATA_ERROR;  // the stream ends before its end marker
        }
    }
    // Errors leave the loop instead of returning, so that zlib's state is freed here for them too.
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        return std::nullopt;
    }
    return out;
}

// An empty body is not a failure: it decodes to a tile without layers.
std::optional<VectorTile> VectorTileDecoder::decode(const QByteArray& body) {
    const std::optional<QByteArray> bytes = inflated(body);
    if (!bytes) {
        qCDebug(vectorTileLog) << "vector tile refused: its gzip body does not inflate";
        return std::nullopt;
    }
    VectorTile tile;
    try {
        // The reader and those nested in it only view these bytes, so `bytes` must outlive the
        // loop.
        protozero::pbf_reader reader(bytes->constData(), size_t(bytes->size()));
        while (reader.next()) {
            if (reader.tag() == kTileLayers && is(reader, WireType::length_delimited)) {
                if (std::optional<VectorTileLayerData> layer = layerOf(reader.get_message())) {
                    tile.layers.push_back(std::move(*layer));
                }
            } else {
                reader.skip();
            }
        }
    } catch (const protozero::exception& error) {
        // Errors from the nested readers arrive here as well, and layers already decoded are given
        // up with the rest.
        qCDebug(vectorTileLog) << "vector tile refused:" << error.what();
        return std::nullopt;
    }
    return tile;
}

}  // namespace tarnwell::mapview
