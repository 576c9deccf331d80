/*
 * Builds vector tiles byte by byte and checks what the decoder makes of them. The helpers nest as
 * the format does: features go into a layer, the layer into a tile, and the tile optionally into
 * gzip. Tests with known geometry and tags compare exact results, then damaged features, layers
 * and bodies show what is skipped and what refuses the whole tile. The last tests cut and mutate a
 * sample tile, where the outcome matters less than getting through without a crash.
 */
#include <gtest/gtest.h>

#include <zlib.h>
#include <QElapsedTimer>
#include <chrono>
#include <protozero/pbf_writer.hpp>
#include <random>

#include "mapview/vector_tile_decoder.h"

namespace tarnwell::mapview {
namespace {

using Json = nlohmann::ordered_json;
using Type = VectorTileFeature::Type;

// A feature in its encoded form, so tests can write invalid ones too. Tags are pairs of key index
// and value index. Geometry mixes commands, count << 3 | id, with zigzag offsets: 9 is one MoveTo,
// and 50, 34 move by 25, 17. Type 1 is a point.
struct FeatureBytes {
    std::vector<uint32_t> tags;
    uint32_t type = 1;
    std::vector<uint32_t> geometry;
    std::optional<uint64_t> id;
};

// One layer "sample" of extent 4096 with keys "name", "rank" and one value of every kind.
std::string layerBytes(const std::vector<FeatureBytes>& features, uint32_t extent = 4096) {
    std::string layer;
    protozero::pbf_writer writer(layer);
    writer.add_uint32(15, 2);
    writer.add_string(1, "sample");
    // Features are written ahead of the keys and values their tags point at, so the decoder cannot
    // resolve tags until it has seen the rest of the layer.
    for (const FeatureBytes& feature : features) {
        std::string bytes;
        protozero::pbf_writer out(bytes);
        if (feature.id) {
            out.add_uint64(1, *feature.id);
        }
        out.add_packed_uint32(2, feature.tags.begin(), feature.tags.end());
        out.add_enum(3, int32_t(feature.type));
        out.add_packed_uint32(4, feature.geometry.begin(), feature.geometry.end());
        writer.add_message(2, bytes);
    }
    writer.add_string(3, "name");
    writer.add_string(3, "rank");
    // Wraps one typed field in its own value message. The order of the calls below sets the
    // indices 0 to 6 that the tests use in their tags.
    const auto value = [&writer](auto write) {
        std::string bytes;
        protozero::pbf_writer out(bytes);
        write(out);
        writer.add_message(4, bytes);
    };
    value([](auto& out) { out.add_string(1, "Kelburn Road"); });
    value([](auto& out) { out.add_float(2, 1.5f); });
    value([](auto& out) { out.add_double(3, 2.25); });
    value([](auto& out) { out.add_int64(4, -7); });
    // Above the signed 64-bit maximum of about 9.22 × 10^18, so reading it as signed would change
    // the number.
    value([](auto& out) { out.add_uint64(5, 18'000'000'000'000'000'000ULL); });
    value([](auto& out) { out.add_sint64(6, -3); });
    value([](auto& out) { out.add_bool(7, true); });
    writer.add_uint32(5, extent);
    return layer;
}

QByteArray tileBytes(const std::vector<FeatureBytes>& features, uint32_t extent = 4096) {
    std::string tile;
    protozero::pbf_writer writer(tile);
    writer.add_message(3, layerBytes(features, extent));
    return QByteArray::fromStdString(tile);
}

QByteArray gzipped(const QByteArray& bytes) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives room for the worst case, so a single deflate call with Z_FINISH completes
    // the stream. It needs the initialised stream, and the buffer is cut to the real length
    // afterwards.
    QByteArray out(int(deflateBound(&stream, uLong(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Returns a copy because callers pass a temporary tile. On an unexpected shape it records a
// failure and returns an empty feature, so nothing is indexed out of range.
VectorTileFeature onlyFeature(const std::optional<VectorTile>& tile) {
    if (!tile || tile->layers.size() != 1 || tile->layers[0].features.size() != 1) {
        ADD_FAILURE() << "expected one layer of one feature";
        return {};
    }
    return tile->layers[0].features[0];
}

using Path = VectorTileFeature::Path;

TEST(VectorTileDecoderTest, ReadsPointsLinesAndPolygonsWithTheirHoles) {
    const VectorTileFeature point =
        onlyFeature(VectorTileDecoder::decode(tileBytes({{.geometry = {9, 50, 34}}})));
    EXPECT_EQ(point.type, Type::point);
    EXPECT_EQ(point.paths, (std::vector<Path>{{{25, 17}}}));

    const VectorTileFeature points =
        onlyFeature(VectorTileDecoder::decode(tileBytes({{.geometry = {17, 10, 14, 3, 9}}})));
    // 17 is a MoveTo with count 2. The second offset, 3 and 9, decodes to -2 and -5, which leads
    // from 5, 7 to 3, 2. Both points share one path.
    EXPECT_EQ(points.paths, (std::vector<Path>{{{5, 7}, {3, 2}}}));

    const VectorTileFeature lines = onlyFeature(VectorTileDecoder::decode(
        tileBytes({{.type = 2, .geometry = {9, 4, 4, 18, 0, 16, 16, 0, 9, 17, 17, 10, 4, 8}}})));
    EXPECT_EQ(lines.type, Type::lineString);
    // The cursor carries over between lines: the second MoveTo, 17 and 17, is -9, -9 from 10, 10
    // and lands on 1, 1.
    EXPECT_EQ(lines.paths, (std::vector<Path>{{{2, 2}, {2, 10}, {10, 10}}, {{1, 1}, {3, 5}}}));

    // Two squares, the second with a hole (anticlockwise on screen, so negative area).
    const VectorTileFeature polygons = onlyFeature(VectorTileDecoder::decode(tileBytes(
        {{.type = 3, .geometry = {9, 0,  0,  26, 20, 0, 0, 20, 19, 0, 15, 9, 22, 2, 26, 18, 0,
                                  0, 18, 17, 0,  15, 9, 4, 13, 26, 0, 8,  8, 0,  0, 7,  15}}})));
    EXPECT_EQ(polygons.type, Type::polygon);
    // ClosePath repeats the ring's first point but leaves the cursor where it was. After the first
    // square that is 0, 10, so the next MoveTo of 11, 1 starts at 11, 11.
    ASSERT_EQ(polygons.polygons.size(), 2u);
    EXPECT_EQ(polygons.polygons[0],
              (VectorTileFeature::Polygon{{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}}));
    // The sign of a ring's area decides where it goes: a positive one opens a new polygon, a
    // negative one becomes a hole in the polygon before it.
    ASSERT_EQ(polygons.polygons[1].size(), 2u);
    EXPECT_EQ(polygons.polygons[1][0], (Path{{11, 11}, {20, 11}, {20, 20}, {11, 20}, {11, 11}}));
    EXPECT_EQ(polygons.polygons[1][1], (Path{{13, 13}, {13, 17}, {17, 17}, {17, 13}, {13, 13}}));
}

TEST(VectorTileDecoderTest, ReadsTheLayerAndEveryKindOfValueAndTheFeatureId) {
    const std::optional<VectorTile> tile = VectorTileDecoder::decode(
        tileBytes({{.tags = {0, 0, 1, 1}, .geometry = {9, 2, 2}, .id = 42},
                   {.tags = {1, 2}, .geometry = {9, 2, 2}},
                   {.tags = {1, 3}, .geometry = {9, 2, 2}},
                   {.tags = {1, 4}, .geometry = {9, 2, 2}},
                   {.tags = {1, 5}, .geometry = {9, 2, 2}},
                   {.tags = {1, 6}, .geometry = {9, 2, 2}}},
                  512));
    ASSERT_TRUE(tile.has_value());
    const VectorTileLayerData* layer = tile->layer(QStringLiteral("sample"));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->version, 2u);
    EXPECT_EQ(layer->extent, 512u);
    EXPECT_EQ(layer->keys, (std::vector<std::string>{"name", "rank"}));
    ASSERT_EQ(layer->features.size(), 6u);
    EXPECT_EQ(layer->features[0].id, std::optional<uint64_t>(42));
    EXPECT_FALSE(layer->features[1].id.has_value());
    EXPECT_EQ(layer->features[0].properties, (Json{{"name", "Kelburn Road"}, {"rank", 1.5}}));
    // Value indices 2 to 6, matching features 1 to 5. Feature 0 has already covered the string and
    // the float.
    const Json expected[] = {2.25, -7, 18'000'000'000'000'000'000ULL, -3, true};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(layer->features[i + 1].properties.at("rank"), expected[i]) << i;
    }
    // The JSON library compares numbers across types, so equality alone would also accept this
    // value stored as a double.
    EXPECT_TRUE(layer->features[3].properties.at("rank").is_number_unsigned());
    EXPECT_TRUE(layer->features[5].properties.at("rank").is_boolean());
}

TEST(VectorTileDecoderTest, LeavesOutFeaturesAndLayersThatCannotBeRead) {
    const struct {
        const char* what;
        FeatureBytes feature;
    } cases[] = {
        {"key index out of range", {.tags = {2, 0}, .geometry = {9, 2, 2}}},
        {"value index out of range", {.tags = {0, 7}, .geometry = {9, 2, 2}}},
        {"odd tag count", {.tags = {0}, .geometry = {9, 2, 2}}},
        {"command count beyond the data", {.geometry = {9 | (1000 << 3), 2, 2}}},
        {"huge command count", {.geometry = {0xFFFFFFF9u, 2, 2}}},
        {"LineTo before any MoveTo", {.type = 2, .geometry = {10, 2, 2}}},
        {"unknown command", {.geometry = {12, 2, 2}}},
        {"ClosePath on a line", {.type = 2, .geometry = {9, 2, 2, 10, 2, 2, 15}}},
        {"unknown geometry type", {.type = 9, .geometry = {9, 2, 2}}},
    };
    // Each bad feature is followed by a good one, which must survive alone. The layer has 2 keys
    // and 7 values, so indices 2 and 7 are the first out of range. The huge command, 0xFFFFFFF9,
    // claims 536,870,911 points with two numbers behind it.
    for (const auto& c : cases) {
        const std::optional<VectorTile> tile =
            VectorTileDecoder::decode(tileBytes({c.feature, {.geometry = {9, 50, 34}}}));
        ASSERT_TRUE(tile.has_value()) << c.what;
        ASSERT_EQ(tile->layers[0].features.size(), 1u) << c.what;
        EXPECT_EQ(tile->layers[0].features[0].paths, (std::vector<Path>{{{25, 17}}})) << c.what;
    }
    // Coordinates are measured against the extent, so a layer with extent 0 is dropped. The tile
    // itself still decodes, with no layers.
    const std::optional<VectorTile> flat =
        VectorTileDecoder::decode(tileBytes({{.geometry = {9, 2, 2}}}, 0));
    ASSERT_TRUE(flat.has_value());
    EXPECT_TRUE(flat->layers.empty());
}

TEST(VectorTileDecoderTest, InflatesGzipBodiesAndRefusesBrokenOrOversizedOnes) {
    const QByteArray plain = tileBytes({{.geometry = {9, 50, 34}}});
    EXPECT_EQ(onlyFeature(VectorTileDecoder::decode(gzipped(plain))).paths,
              (std::vector<Path>{{{25, 17}}}));

    const QByteArray zipped = gzipped(plain);
    // The gzip trailer has 8 bytes, so losing 6 leaves the compressed data whole and the checksum
    // incomplete. That must be refused too.
    EXPECT_FALSE(VectorTileDecoder::decode(zipped.left(zipped.size() - 6)).has_value());
    EXPECT_FALSE(VectorTileDecoder::decode(zipped.left(12)).has_value());
    const QByteArray bomb = gzipped(QByteArray(VectorTileDecoder::kMaxInflatedBytes + 1, '\0'));
    EXPECT_LT(bomb.size(), 64 * 1024);
    // Calls inflated directly: decode might refuse a body of zeros for not being a tile, which
    // would hide a missing size limit.
    EXPECT_FALSE(VectorTileDecoder::inflated(bomb).has_value());
}

// A polygon, a line and a point with differing tags and one id, so that cuts and mutations fall
// into varied parts of the format.
QByteArray sampleTile() {
    return tileBytes(
        {{.tags = {0, 0}, .type = 3, .geometry = {9, 0, 0, 26, 20, 0, 0, 20, 19, 0, 15}, .id = 3},
         {.tags = {1, 6}, .type = 2, .geometry = {9, 4, 4, 18, 0, 16, 16, 0}},
         {.tags = {0, 1, 1, 4}, .geometry = {9, 50, 34}}});
}

TEST(VectorTileDecoderTest, ATileCutAtEveryByteDecodesOrFailsCleanly) {
    const QByteArray whole = sampleTile();
    int refused = 0;
    for (qsizetype length = 0; length < whole.size(); ++length) {
        const std::optional<VectorTile> tile = VectorTileDecoder::decode(whole.left(length));
        // Some cuts may fall between fields and still decode, so the test fixes no outcome per
        // length, just that some are refused and no features are invented.
        refused += tile ? 0 : 1;
        if (tile) {
            for (const VectorTileLayerData& layer : tile->layers) {
                EXPECT_LE(layer.features.size(), 3u);
            }
        }
    }
    EXPECT_GT(refused, 0);
}

// Random bytes flipped, cut and repeated in a valid tile, plain and gzipped; the decoder must
// never crash or read outside its buffer (run under the sanitizers too).
TEST(VectorTileDecoderTest, MutatedTilesNeverCrashTheDecoder) {
    const QByteArray seeds[] = {sampleTile(), gzipped(sampleTile())};
    // The fixed seed repeats the same mutations on each run; a slow machine just stops earlier in
    // the sequence, at the time limit.
    std::mt19937 random(20'240'611);
    QElapsedTimer clock;
    clock.start();
    int decoded = 0;
    for (int run = 0; run < 20'000 && clock.elapsed() < 3000; ++run) {
        QByteArray body = seeds[run % 2];
        const int mutations = 1 + int(random() % 4);
        // A truncation at 0 empties the body, and the modulo below would then divide by zero.
        for (int m = 0; m < mutations && !body.isEmpty(); ++m) {
            const auto at = qsizetype(random() % uint32_t(body.size()));
            switch (random() % 4) {
                case 0:
                    body[at] = char(random());
                    break;
                case 1:
                    body.truncate(at);
                    break;
                case 2:
                    body.insert(at, body.mid(at, qsizetype(random() % 16)));
                    break;
                default:
                    body[at] = char(body[at] ^ (1 << (random() % 8)));
            }
        }
        decoded += VectorTileDecoder::decode(body) ? 1 : 0;
    }
    // Shows that some mutated tiles get through the decoder instead of all being turned away
    // early.
    EXPECT_GT(decoded, 0);
}

}  // namespace
}  // namespace tarnwell::mapview
