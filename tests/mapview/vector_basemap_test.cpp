/*
 * Runs the vector basemap against a local server process, from reading the style to pixels on a
 * view. The first fixture reads styles through StyleReader and can replace chosen server answers
 * with faults, then inspect the requests that arrived. Its tests cover the style, TileJSON and
 * sprites, followed by decoding sample tiles. The second fixture extends it with a fetcher and a
 * view, and checks what a VectorTileLayer draws once its pending tiles have settled.
 */
#include <gtest/gtest.h>

#include <httplib.h>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <cmath>

#include "dev_server_process.h"
#include "mapview/map_view.h"
#include "mapview/style_reader.h"
#include "mapview/vector_tile_decoder.h"
#include "mapview/vector_tile_layer.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell::mapview {
namespace {

using Json = nlohmann::ordered_json;
using tarnwell::testing::DevServerProcess;
using tarnwell::testing::finish;

constexpr auto kKey = "harrowgate-maps-4c1e9b72";
constexpr auto kMapPath = "/maps/v0/maps/HarrowgateStreet";

QString dataFile(const char* name) {
    return QStringLiteral(TARNWELL_DEVSERVER_DATA_DIR "/basemap/") + QLatin1String(name);
}

Json dataJson(const char* name) {
    QFile file(dataFile(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return Json::parse(file.readAll().toStdString());
}

// The local server's street map and a reader on a network of the test's own.
class VectorBasemapTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so faults and recorded requests do not carry
    // over from one test to the next.
    VectorBasemapTest() { server_.start(); }

    QUrl styleUrl(const DevServerProcess& server) const {
        return QUrl(server.baseUrl() + QLatin1String(kMapPath)
                    + QStringLiteral("/style-descriptor?key=") + QLatin1String(kKey));
    }

    std::shared_ptr<const VectorStyle> read(qreal ratio = 1.0) {
        StyleReader reader(network_, [this](const QString& line) { logged_.append(line); });
        // finish has to return before the local reader is destroyed. A failed read surfaces here
        // as an exception, which readFails relies on.
        return finish(reader.read(styleUrl(server_), ratio));
    }

    // The style as the server answers it, to be changed and served through a fault.
    Json servedStyle() const {
        QFile file(dataFile("street-style.json"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        text.replace(QStringLiteral("{origin}"), server_.baseUrl())
            .replace(QStringLiteral("{map}"), QStringLiteral("HarrowgateStreet"));
        return Json::parse(text.toStdString());
    }

    // Counts a StyleReadError as the expected failure. Another exception type passes through and
    // fails the test, so a stray JSON or network exception is not mistaken for a proper refusal.
    bool readFails() {
        try {
            read();
        } catch (const StyleReadError&) {
            return true;
        }
        return false;
    }

    // The path is given relative to the map, as in "/tiles/v1". The fault is taken by value
    // because its "path" is filled in here, which lets callers reuse one fault for several paths.
    void faultOn(const std::string& path, Json fault) {
        fault["path"] = kMapPath + path;
        server_.addFault(fault);
    }

    // What the server was asked, path and query.
    std::vector<std::pair<std::string, std::string>> asked(const DevServerProcess& server) const {
        std::vector<std::pair<std::string, std::string>> requests;
        for (const Json& entry : server.requests()) {
            requests.emplace_back(entry.at("path").get<std::string>(),
                                  entry.at("query").get<std::string>());
        }
        return requests;
    }

    DevServerProcess server_;
    QNetworkAccessManager network_;
    QStringList logged_;
};

TEST_F(VectorBasemapTest, ReadsTheStreetStyleWithItsTileJsonAndSpritesAllWithTheKey) {
    const std::shared_ptr<const VectorStyle> style = read();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->document.at("name"), "Harrowgate Street");
    ASSERT_EQ(style->sources.size(), 1);
    const VectorTileSource& source = style->sources.first();
    EXPECT_EQ(source.name, QStringLiteral("streets"));
    EXPECT_EQ(source.minZoom, 0);
    EXPECT_EQ(source.maxZoom, 16);
    ASSERT_EQ(source.tiles.size(), 1);
    EXPECT_EQ(source.tiles[0], server_.baseUrl() + QLatin1String(kMapPath)
                                   + QStringLiteral("/tiles/{z}/{x}/{y}?key=")
                                   + QLatin1String(kKey));
    EXPECT_EQ(style->layers.size(), dataJson("street-style.json").at("layers").size());
    EXPECT_EQ(style->icons.size(), 2);
    EXPECT_EQ(style->icon(QStringLiteral("park")).size(), QSize(16, 16));
    EXPECT_TRUE(logged_.isEmpty()) << logged_.join('\n').toStdString();

    const auto requests = asked(server_);
    // One request each for the descriptor, the TileJSON, the sprite index and the sprite sheet.
    // Reading a style must not fetch map tiles yet.
    ASSERT_EQ(requests.size(), 4u);
    for (const auto& [path, query] : requests) {
        EXPECT_EQ(QUrlQuery(QString::fromStdString(query)).queryItemValue(QStringLiteral("key")),
                  QLatin1String(kKey))
            << path;
    }

    // At ratio 2 the icon has 32 pixels a side but is marked with a device pixel ratio of 2, so it
    // still covers 16 logical pixels.
    const std::shared_ptr<const VectorStyle> sharp = read(2.0);
    const QImage park = sharp->icon(QStringLiteral("park"));
    EXPECT_EQ(park.size(), QSize(32, 32));
    EXPECT_EQ(park.devicePixelRatio(), 2.0);
}

TEST_F(VectorBasemapTest, ADescriptorTileJsonOrSpriteThatFailsFailsTheRead) {
    const char* parts[] = {"/style-descriptor", "/tiles/v1", "/sprites/sprites.json",
                           "/sprites/sprites.png"};
    const Json faults[] = {{{"status", 503}}, {{"drop", true}}, {{"malformed", true}}};
    for (const char* part : parts) {
        for (const Json& fault : faults) {
            // Clearing first leaves one fault active at a time, so each of the 4 × 3 failures is
            // due to the part and fault named in the message.
            server_.clearFaults();
            faultOn(part, fault);
            EXPECT_TRUE(readFails()) << part << " " << fault.dump();
        }
    }
}

TEST_F(VectorBasemapTest, RefusesWhatIsNoVersion8StyleAndAddressesThatAreNotWeb) {
    Json style = servedStyle();
    const auto withStyle = [&](const Json& body) {
        server_.clearFaults();
        // The answer is a normal 200 with valid JSON, so a refusal must come from examining the
        // content and not from the transfer.
        faultOn("/style-descriptor", {{"status", 200}, {"body", body.dump()}});
    };
    Json version7 = style;
    version7["version"] = 7;
    Json fileSource = style;
    fileSource["sources"]["streets"] = {{"type", "vector"}, {"tiles", {"file:///etc/passwd"}}};
    Json ftpSprite = style;
    ftpSprite["sprite"] = "ftp://127.0.0.1/sprites";
    Json noTiles = style;
    noTiles["sources"]["streets"] = {{"type", "vector"}};
    // Two bodies that are not objects, a wrong version, a tile address and a sprite address with
    // schemes that are not web, and a vector source with neither "url" nor "tiles".
    for (const Json& body :
         {Json::array({1, 2}), Json("text"), version7, fileSource, ftpSprite, noTiles}) {
        withStyle(body);
        EXPECT_TRUE(readFails()) << body.dump().substr(0, 120);
    }
    server_.clearFaults();
    // JSON that breaks off in the middle must also end as a StyleReadError, not as the parser's
    // own exception.
    faultOn("/style-descriptor", {{"status", 200}, {"body", "{\"version\": 8, \"layers\": ["}});
    EXPECT_TRUE(readFails());
}

TEST_F(VectorBasemapTest, KeepsTheFirstThousandLayersAndLeavesOutSpritesOffTheSheet) {
    Json style = servedStyle();
    style["layers"] = Json::array();
    // Five layers more than the limit; the surplus is dropped and the read still succeeds.
    for (int i = 0; i < 1005; ++i) {
        style["layers"].push_back({{"id", "bg" + std::to_string(i)}, {"type", "background"}});
    }
    faultOn("/style-descriptor", {{"status", 200}, {"body", style.dump()}});
    // "off" would run from x 30 to 46 and "huge" is 9000 pixels wide, so both leave the sheet.
    // They are skipped one by one, which keeps "park" usable.
    faultOn("/sprites/sprites.json",
            {{"status", 200},
             {"body", Json{{"park", {{"x", 0}, {"y", 0}, {"width", 16}, {"height", 16}}},
                           {"off", {{"x", 30}, {"y", 0}, {"width", 16}, {"height", 16}}},
                           {"huge", {{"x", 0}, {"y", 0}, {"width", 9000}, {"height", 9}}}}
                          .dump()}});
    const std::shared_ptr<const VectorStyle> read = this->read();
    EXPECT_EQ(read->layers.size(), size_t(VectorStyle::kMaxLayers));
    EXPECT_EQ(read->icons.keys(), QList<QString>{QStringLiteral("park")});
    // What is left out is reported through the log callback, so a shortened style does not go
    // unnoticed.
    EXPECT_GE(logged_.size(), 2);
}

TEST_F(VectorBasemapTest, ASpriteSheetPastTheAllocationLimitFailsTheRead) {
    // A PNG header that claims 5000 × 5000 pixels; the pixels are never decoded.
    QByteArray png = QByteArray::fromHex(
                         "89504e470d0a1a0a0000000d4948445200001388000013880806"
                         "000000")
                     + QByteArray(16, '\0');
    // The body travels as base64 because raw PNG bytes are not valid UTF-8 and cannot stand in a
    // JSON string. At four bytes a pixel the claimed size would need 100,000,000 bytes, though the
    // file itself is tiny.
    faultOn("/sprites/sprites.png", {{"status", 200},
                                     {"contentType", "image/png"},
                                     {"bodyBase64", png.toBase64().toStdString()}});
    EXPECT_TRUE(readFails());
}

TEST_F(VectorBasemapTest, AStyleNamingAnotherServerReachesItWithoutTheKey) {
    DevServerProcess other;
    other.start();
    Json style = servedStyle();
    // The source moves to the other server while the sprite stays on the first, so what arrives at
    // the other server comes from the source alone.
    style["sources"]["streets"]["url"] = other.baseUrl().toStdString() + kMapPath + "/tiles/v1";
    style["sprite"] = server_.baseUrl().toStdString() + kMapPath + "/sprites/sprites";
    faultOn("/style-descriptor", {{"status", 200}, {"body", style.dump()}});

    // The other server wants the key it was never given: the read fails there.
    EXPECT_TRUE(readFails());
    const auto requests = asked(other);
    // The refused TileJSON is the single request there; without it the key check below would have
    // nothing to examine.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, std::string(kMapPath) + "/tiles/v1");
    EXPECT_FALSE(
        QUrlQuery(QString::fromStdString(requests[0].second)).hasQueryItem(QStringLiteral("key")));
}

// The tile of zoom z that holds a GeoJSON position.
TileId tileHolding(const Json& position, int z) {
    // A zoom has 2^z columns and as many rows. GeoJSON puts longitude first, so index 0 gives the
    // column and index 1 the row.
    const double n = std::exp2(z);
    const double lon = position.at(0).get<double>();
    const double lat = position.at(1).get<double>() * M_PI / 180.0;
    // Web Mercator: longitude maps linearly to columns, latitude through the logarithm to rows
    // counted from the north. The position 0, 0 at zoom 2 gives 0.5 × 4 = 2 for both. The casts
    // round down because positions on the map give no negative values.
    return {z, int((lon + 180.0) / 360.0 * n),
            int((1.0 - std::log(std::tan(lat) + 1.0 / std::cos(lat)) / M_PI) / 2.0 * n)};
}

// Geometries nest their coordinates to different depths, so this steps into the first element
// until that element is a number. A point needs no step and a polygon two. The result refers into
// the geometry passed in, which must outlive it, and empty coordinates make at(0) throw.
const Json& firstPosition(const Json& geometry) {
    const Json* at = &geometry.at("coordinates");
    while (at->at(0).is_array()) {
        at = &at->at(0);
    }
    return *at;
}

TEST_F(VectorBasemapTest, EverySampleFeatureDecodesFromTheServersTilesThatHoldIt) {
    const Json features = dataJson("street.geojson").at("features");
    httplib::Client client("127.0.0.1", server_.port());
    for (int z : {10, 14, 16}) {
        for (size_t index = 0; index < features.size(); ++index) {
            const Json& feature = features[index];
            const TileId tile = tileHolding(firstPosition(feature.at("geometry")), z);
            const std::string path = std::string(kMapPath) + "/tiles/" + std::to_string(z) + "/"
                                     + std::to_string(tile.x) + "/" + std::to_string(tile.y)
                                     + "?key=" + kKey;
            // Alternating the encoding sends both plain and compressed bodies through the same
            // decode call.
            const httplib::Headers gzip{{"Accept-Encoding", z == 14 ? "gzip" : "identity"}};
            const auto response = client.Get(path, gzip);
            ASSERT_TRUE(response && response->status == 200) << path;
            // httplib leaves the body as sent: gzipped at zoom 14.
            const std::optional<VectorTile> decoded =
                VectorTileDecoder::decode(QByteArray::fromStdString(response->body));
            ASSERT_TRUE(decoded.has_value()) << path;
            const Json& properties = feature.at("properties");
            const VectorTileLayerData* layer =
                decoded->layer(QString::fromStdString(properties.at("layer").get<std::string>()));
            ASSERT_NE(layer, nullptr) << path;
            // The server numbers features from 1 in file order, so the feature at index 0 has id
            // 1. A candidate without an id never compares equal.
            const auto found = std::find_if(
                layer->features.begin(), layer->features.end(),
                [&](const VectorTileFeature& candidate) { return candidate.id == index + 1; });
            ASSERT_NE(found, layer->features.end()) << index << " at zoom " << z;
            if (properties.contains("name")) {
                EXPECT_EQ(found->properties.at("name"), properties.at("name"));
            }
        }
    }
}

// The street map drawn on a view at Harrowgate's centre.
class VectorTileLayerTest : public VectorBasemapTest {
protected:
    VectorTileLayerTest()
        : fetcher_(folder_.filePath(QStringLiteral("vector"))),
          view_(MapOptions{.initialCenter = {-41.2891, 174.7707}, .initialZoom = 15}) {
        view_.resize(800, 600);
    }

    // Adds a new layer for the style, moves the view to the zoom and returns the picture once no
    // tile is pending. Earlier layers stay in place, so a caller that wants one layer must clear
    // the view first.
    QImage shot(const std::shared_ptr<const VectorStyle>& style, double zoom) {
        auto layer = std::make_unique<VectorTileLayer>(
            VectorTileLayerOptions{.style = style, .maxZoom = 28}, fetcher_);
        layer_ = layer.get();
        view_.layers().add(std::move(layer));
        view_.moveTo(view_.camera().withZoom(zoom));
        // This first grab paints the view, so the layer learns which tiles it needs. Without it
        // pendingCount could be 0 before anything was requested. The grab after the wait holds the
        // finished tiles.
        view_.grab();
        EXPECT_TRUE(QTest::qWaitFor([this] { return layer_->pendingCount() == 0; },
                                    tarnwell::testing::remainingTestWaitMs()));
        return view_.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The order of these members matters: fetcher_ is built from a path in folder_, and the layers
    // owned by view_ use fetcher_. Destruction runs in reverse, so the view and its layers go
    // first.
    QTemporaryDir folder_;
    VectorTileFetcher fetcher_;
    MapView view_;
    // Not owned: shot moves the layer into view_ and keeps this pointer. After the view's layers
    // are cleared it must not be used until shot has set it again.
    VectorTileLayer* layer_ = nullptr;
};

TEST_F(VectorTileLayerTest, ATileThatFailsStaysBlankWhileTheOthersDraw) {
    const std::shared_ptr<const VectorStyle> style = read();
    // The fill colour of drawn tiles; it has to differ from the view's own background for the two
    // checks below to tell them apart.
    const QColor background(0xf2, 0xef, 0xe9);
    // One tile of the view answers 500, every other one its tile.
    const TileId failing = tileHolding(Json::array({174.7707, -41.2891}), 15);
    faultOn("/tiles/15/" + std::to_string(failing.x) + "/" + std::to_string(failing.y),
            {{"status", 500}});
    const QImage image = shot(style, 15);
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    const QColor mapBackground = view_.options().backgroundColor;
    int drawn = 0;
    // Every 16th pixel is enough: 800 × 600 gives 50 × 38 = 1900 samples, and one full 256 px tile
    // would hold 256 of them.
    for (int y = 0; y < image.height(); y += 16) {
        for (int x = 0; x < image.width(); x += 16) {
            drawn += QColor(image.pixel(x, y)) == background ? 1 : 0;
        }
    }
    EXPECT_GT(drawn, 100);
    // The failed tile was chosen to hold the view's centre, so the view's own background must show
    // through there.
    EXPECT_EQ(QColor(image.pixel(centre.toPoint())), mapBackground);
}

TEST_F(VectorTileLayerTest, TwoLabelsAtOnePlaceDrawOnce) {
    std::shared_ptr<const VectorStyle> style = read();
    shot(style, 16);
    const size_t once = layer_->placedLabels().size();
    // Guards the comparison at the end, which would pass with 0 labels on both sides.
    ASSERT_GT(once, 0u);

    // The same place labels from a second layer, and the same style again on top.
    auto doubled = std::make_shared<VectorStyle>(*style);
    doubled->layers.push_back(style->layers.back());
    // Removes the first layer, so the labels counted next belong to the doubled style alone. Its
    // repeated layer puts each label where one already stands, and the collision must drop the
    // second.
    view_.layers().clear();
    shot(doubled, 16);
    EXPECT_EQ(layer_->placedLabels().size(), once);
}

}  // namespace
}  // namespace tarnwell::mapview
