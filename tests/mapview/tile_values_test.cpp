/*
 * Checks the value types that turn a camera into tile requests: which zoom and tiles a view needs,
 * how a tile becomes a URL, and how that URL is stripped of its key before it reaches logs or
 * cache names. The cases need no network or widget, since each call is given plain values and its
 * result is compared directly. Bad templates are expected to throw on construction, so an accepted
 * one can be used without further checks.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <stdexcept>

#include "mapview/tile_coverage.h"
#include "mapview/tile_layer_options.h"
#include "mapview/tile_url_privacy.h"
#include "mapview/tile_url_template.h"

namespace tarnwell::mapview {

// Failure messages name the tile as z/x/y.
void PrintTo(const TileId& tile, std::ostream* stream) {
    *stream << tile.z << '/' << tile.x << '/' << tile.y;
}

namespace {

TEST(TileUrlTemplateTest, FillsTheTileAndPicksTheSubdomainByColumnPlusRow) {
    const TileUrlTemplate tiles("https://{s}.tiles.test/{z}/{x}/{y}.png?key=abc", {"a", "b", "c"});
    // The subdomain index is (x + y) modulo the number of subdomains: 2 + 5 = 7 leaves 1, which is
    // "b".
    EXPECT_EQ(tiles.urlFor({3, 2, 5}).toString(), "https://b.tiles.test/3/2/5.png?key=abc");
    EXPECT_EQ(tiles.urlFor({3, 0, 0}).toString(), "https://a.tiles.test/3/0/0.png?key=abc");
    EXPECT_EQ(tiles.urlFor({3, 1, 1}).toString(), "https://c.tiles.test/3/1/1.png?key=abc");
}

TEST(TileUrlTemplateTest, RefusesTemplatesThatCannotAddressTiles) {
    // In order: two schemes that are not web, a missing {y}, a missing {z}, {s} with no subdomains
    // to fill it, and no scheme.
    for (const char* pattern :
         {"file:///tmp/{z}/{x}/{y}.png", "ftp://host/{z}/{x}/{y}", "https://host/{z}/{x}.png",
          "https://host/{x}/{y}", "https://{s}.host/{z}/{x}/{y}", "{z}/{x}/{y}"}) {
        EXPECT_THROW(TileUrlTemplate(QString::fromLatin1(pattern)), std::invalid_argument)
            << pattern;
    }
    EXPECT_NO_THROW(TileUrlTemplate("HTTP://host/{z}/{x}/{y}"));
}

TEST(TileUrlTemplateTest, RefusalMessageLeavesTheKeyOut) {
    try {
        // The scheme forces the refusal while the query carries a key, so quoting the whole
        // template in the exception would fail here.
        TileUrlTemplate("ftp://host/{z}/{x}/{y}?key=s3cr3t");
        FAIL() << "the template was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()).find("s3cr3t"), std::string::npos);
    }
}

TEST(TileUrlPrivacyTest, KeyIsCutFromLogsAndCacheNames) {
    const QUrl withKey("http://127.0.0.1:8080/maps/v0/maps/sat/tiles/3/1/2/?key=s3cr3t&lang=en");
    const QUrl otherKey("http://127.0.0.1:8080/maps/v0/maps/sat/tiles/3/1/2/?key=n3w&lang=en");
    EXPECT_FALSE(TileUrlPrivacy::forLog(withKey).contains("s3cr3t"));
    EXPECT_TRUE(TileUrlPrivacy::forLog(withKey).contains("lang=en"));
    // The cache name ignores the key, so tiles already stored are still found after the key
    // changes.
    EXPECT_EQ(TileUrlPrivacy::cacheFileName(withKey), TileUrlPrivacy::cacheFileName(otherKey));
    EXPECT_EQ(TileUrlPrivacy::withoutKey(QUrl("http://h/1/2/3?key=k")), QUrl("http://h/1/2/3"));
    EXPECT_NE(TileUrlPrivacy::cacheFileName(withKey),
              TileUrlPrivacy::cacheFileName(
                  QUrl("http://127.0.0.1:8080/maps/v0/maps/sat/tiles/3/1/3/?key=s3cr3t")));
    const QString name = TileUrlPrivacy::cacheFileName(withKey);
    EXPECT_EQ(name.size(), 64);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]+$").match(name).hasMatch());
}

TEST(TileCoverageTest, TileZoomIsRoundedClampedAndNoneAboveTheHighestZoom) {
    const TileZoomRange range{0, 19, 24};
    struct Case {
        double cameraZoom;
        std::optional<int> tileZoom;
    };
    // Rounding comes before clamping: 21.7 rounds to 22 and is held at 19, the highest tile zoom.
    // Past 24 nothing is drawn, and NaN also has to give no zoom.
    for (const Case& c :
         {Case{3.0, 3}, Case{12.4, 12}, Case{12.5, 13}, Case{-1.0, 0}, Case{21.7, 19},
          Case{24.0, 19}, Case{24.1, std::nullopt}, Case{std::nan(""), std::nullopt}}) {
        EXPECT_EQ(TileCoverage::tileZoomFor(c.cameraZoom, range), c.tileZoom) << c.cameraZoom;
    }
}

TEST(TileCoverageTest, ListsTheViewAndItsRingCentreFirst) {
    // 512 × 256 px at zoom 2 centred on the map's middle: columns 1–2, rows 1–2 are in view.
    const MapCamera camera({0.0, 0.0}, 2.0, 0.0, {512.0, 256.0});
    const QList<TileId> inView = TileCoverage::tilesAround(camera, 2, 0);
    EXPECT_EQ(inView.size(), 4);  // edges on tile edges take no extra row or column
    const QList<TileId> withRing = TileCoverage::tilesAround(camera, 2, 1);
    EXPECT_EQ(withRing.size(),
              16);  // the whole 4 × 4 grid, each column once across the antimeridian
    EXPECT_EQ(QSet<TileId>(withRing.begin(), withRing.end()).size(), withRing.size());
    EXPECT_EQ(withRing.first().z, 2);
    EXPECT_TRUE(withRing.first().x == 1 || withRing.first().x == 2);
    EXPECT_TRUE(withRing.first().y == 1 || withRing.first().y == 2);
    for (const TileId& tile : withRing) {
        EXPECT_TRUE(tile.isValid()) << ::testing::PrintToString(tile);
    }
    // Zoom 1 has two columns: the ring wraps onto them and lists each once, rows stop at the poles.
    const MapCamera wide({0.0, 0.0}, 1.0, 0.0, {512.0, 512.0});
    // The ring asks for columns and rows -1 to 2; wrapping the columns and cutting the rows leaves
    // 2 × 2 tiles.
    EXPECT_EQ(TileCoverage::tilesAround(wide, 1, 1).size(), 4);
}

TEST(TileCoverageTest, ViewAtAFinerCameraZoomNeedsFewerTilesOfTheEnlargedZoom) {
    const MapCamera camera({-41.29, 174.78}, 21.0, 0.0, {1280.0, 720.0});
    // Two zooms of enlargement make a 256 px tile 1024 px wide, so the view spans 1.25 tiles by
    // about 0.7.
    const QList<TileId> tiles = TileCoverage::tilesAround(camera, 19, 0);
    EXPECT_LE(tiles.size(), 4);
    // An empty view needs no tiles, and the ring must not add some around it.
    EXPECT_TRUE(TileCoverage::tilesAround(camera.withSize({0.0, 0.0}), 19, 1).isEmpty());
}

TEST(TileIdTest, AncestorCoversTheTile) {
    // Each zoom step up halves the column and row, rounding down: 21 >> 2 is 5 and 11 >> 2 is 2.
    EXPECT_EQ((TileId{5, 21, 11}.ancestor(2)), (TileId{3, 5, 2}));
    // Zoom 2 has columns 0 to 3.
    EXPECT_FALSE((TileId{2, 4, 0}.isValid()));
}

TEST(TileLayerOptionsTest, UserAgentNamesPackageProductAndVersion) {
    TileLayerOptions options;
    options.userAgentPackageName = "com.example.field";
    EXPECT_EQ(options.userAgent("Tarnwell", "1.0.46"),
              QByteArray("com.example.field (Tarnwell 1.0.46)"));
}

}  // namespace
}  // namespace tarnwell::mapview
