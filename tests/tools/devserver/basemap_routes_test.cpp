/*
 * Asks a running server for map tiles over HTTP and checks what a map client relies on: a 256 x
 * 256 PNG that can be cached and revalidated by its ETag, and JSON refusals for a bad key, an
 * unknown map or a tile off the grid. Most requests go through getTile, which adds the key and
 * extra headers; the refusal cases spell out their whole path, because they vary those parts. The
 * picture is checked from its bytes, without decoding it.
 */
#include <string>

#include "running_dev_server_test.h"

namespace tarnwell::devserver {
namespace {

constexpr const char* kTilesOfSatellite = "/maps/v0/maps/HarrowgateSatellite/tiles/";
constexpr const char* kBasemapKey = "harrowgate-maps-4c1e9b72";

uint32_t bigEndianAt(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise widen to a
        // negative number and set the higher bits. The bytes 00 00 01 00 give 256.
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    }
    return value;
}

class BasemapRoutesTest : public RunningDevServerTest {
protected:
    httplib::Result getTile(const std::string& tile, const std::string& key = kBasemapKey,
                            const httplib::Headers& headers = {}) {
        const std::string query = key.empty() ? "" : "?key=" + key;
        return client().Get(kTilesOfSatellite + tile + query, headers);
    }
};

TEST_F(BasemapRoutesTest, AnswersATilePngOfTileSizeThatMayBeKeptForAnHour) {
    // The path works with and without its last slash. At zoom z, x and y run from 0 to 2^z - 1, so
    // 22/4194303/4194303 is the last tile of zoom 22.
    for (const char* tile : {"3/4/2/", "3/4/2", "0/0/0", "22/4194303/4194303"}) {
        auto response = getTile(tile);

        ASSERT_TRUE(response) << tile;
        EXPECT_EQ(response->status, 200) << tile;
        EXPECT_EQ(response->get_header_value("Content-Type"), "image/png");
        EXPECT_EQ(response->get_header_value("Cache-Control"), "max-age=3600");
        EXPECT_FALSE(response->get_header_value("ETag").empty());
        const std::string& png = response->body;
        // 33 bytes are the 8 of the signature and the 25 of the IHDR chunk, so the fixed offsets
        // below stay inside the body.
        ASSERT_GT(png.size(), 33u) << tile;
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        // The chunk's length fills bytes 8 to 11, its type 12 to 15, then come the width at 16 and
        // the height at 20.
        EXPECT_EQ(png.substr(12, 4), "IHDR");
        EXPECT_EQ(bigEndianAt(png, 16), 256u);
        EXPECT_EQ(bigEndianAt(png, 20), 256u);
        EXPECT_TRUE(png.ends_with(std::string("IEND\xae\x42\x60\x82", 8))) << tile;
    }
}

TEST_F(BasemapRoutesTest, EachTileHasAPictureAndETagOfItsOwn) {
    auto first = getTile("5/10/11");
    auto neighbour = getTile("5/11/11");
    auto again = getTile("5/10/11/");

    ASSERT_TRUE(first && neighbour && again);
    EXPECT_NE(first->body, neighbour->body);
    EXPECT_NE(first->get_header_value("ETag"), neighbour->get_header_value("ETag"));
    EXPECT_EQ(first->body, again->body);
    EXPECT_EQ(first->get_header_value("ETag"), again->get_header_value("ETag"));
}

TEST_F(BasemapRoutesTest, AMatchingETagGetsNotModifiedWithoutBody) {
    auto first = getTile("7/60/40");
    ASSERT_TRUE(first);
    const std::string etag = first->get_header_value("ETag");

    auto same = getTile("7/60/40", kBasemapKey, {{"If-None-Match", etag}});
    auto other = getTile("7/60/40", kBasemapKey, {{"If-None-Match", "\"something-else\""}});

    ASSERT_TRUE(same && other);
    EXPECT_EQ(same->status, 304);
    EXPECT_EQ(same->body, "");
    EXPECT_EQ(same->get_header_value("ETag"), etag);
    EXPECT_EQ(same->get_header_value("Cache-Control"), "max-age=3600");
    EXPECT_EQ(other->status, 200);
}

TEST_F(BasemapRoutesTest, RefusesAMissingKeyAnUnknownMapAndTilesOffTheGrid) {
    // Zoom 3 has columns and rows 0 to 7, so 8 is the first one off the grid. The twenty-digit row
    // does not fit 64 bits and must be refused, not wrapped round to a valid one.
    const struct {
        std::string path;
        int status;
    } cases[] = {
        {std::string(kTilesOfSatellite) + "3/4/2", 403},
        {std::string(kTilesOfSatellite) + "3/4/2?key=wrong", 403},
        {std::string(kTilesOfSatellite) + "3/4/2?key=", 403},
        {"/maps/v0/maps/Elsewhere/tiles/3/4/2?key=" + std::string(kBasemapKey), 404},
        {std::string(kTilesOfSatellite) + "23/0/0?key=" + kBasemapKey, 400},
        {std::string(kTilesOfSatellite) + "3/8/0?key=" + kBasemapKey, 400},
        {std::string(kTilesOfSatellite) + "3/0/8?key=" + kBasemapKey, 400},
        {std::string(kTilesOfSatellite) + "3/-1/0?key=" + kBasemapKey, 400},
        {std::string(kTilesOfSatellite) + "3/0/99999999999999999999?key=" + kBasemapKey, 400},
        {std::string(kTilesOfSatellite) + "-1/0/0?key=" + kBasemapKey, 400},
    };
    for (const auto& c : cases) {
        auto response = client().Get(c.path);

        ASSERT_TRUE(response) << c.path;
        EXPECT_EQ(response->status, c.status) << c.path;
        EXPECT_EQ(response->get_header_value("Content-Type"), "application/json") << c.path;
        // Parsing without exceptions turns a malformed body into a non-object, so the next check
        // fails and names the path.
        const Json body = Json::parse(response->body, nullptr, false);
        ASSERT_TRUE(body.is_object()) << c.path;
        EXPECT_FALSE(body.value("message", "").empty()) << c.path;
        EXPECT_EQ(response->body.find(kBasemapKey), std::string::npos) << c.path;
    }
}

}  // namespace
}  // namespace tarnwell::devserver
