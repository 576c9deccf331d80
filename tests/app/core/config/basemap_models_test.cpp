/*
 * Covers the basemap models without showing a widget: their JSON text in both directions, the
 * errors for malformed JSON, the addresses built from them, the states of TileCubit and the
 * credits row. The expected JSON is put together by hand from small helpers and compared as text,
 * so member order and spacing count. The endpoint override is global, and the test that sets it
 * also clears it.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <functional>

#include "core/config/cubit/tile_cubit.h"
#include "core/config/map_constants.h"
#include "core/config/widgets/attribution_widget.h"
#include "core/error/json_type_error.h"
#include "core/error/state_error.h"
#include "core/utils/json_reader.h"
#include "state_recorder.h"
#include "tarnwell/app_build_settings.h"

namespace tarnwell {
namespace {

const QString kEsriTerms =
    QString::fromUtf8(build_settings::kAttributionHost) + "/en-us/legal/terms/data-attributions";

// One credit as it must appear in the compact JSON. A missing address is written as null, not left
// out, and the members keep this order.
QString plain(const char* name) {
    return QStringLiteral(R"({"name":"%1","isUrl":false,"url":null})").arg(name);
}

QString esri() {
    return QStringLiteral(R"({"name":"Esri","isUrl":true,"url":"%1"})").arg(kEsriTerms);
}

TEST(MapTileProviderTest, TheTextFormsOfBothBasemaps) {
    const QString satellite =
        R"({"mapTileType":"MapTileType.raster","mapName":"Orvale-test-map","attribution":[)"
        + QStringList{esri(), plain("Maxar"), plain("Earthstar Geographics"),
                      plain("GIS User Community")}
              .join(',')
        + "]}";
    const QString street =
        R"({"mapTileType":"MapTileType.vector","mapName":"orvale-street","attribution":[)"
        + QStringList{esri(),        plain("TomTom"), plain("Garmin"),       plain("FAO"),
                      plain("NOAA"), plain("USGS"),   plain("OpenStreetMap")}
              .join(',')
        + "]}";
    EXPECT_EQ(MapConstants::satellite().toString(), satellite);
    EXPECT_EQ(MapConstants::street().toString(), street);
    EXPECT_EQ(toString(MapTileType::vector), QStringLiteral("MapTileType.vector"));
}

TEST(MapTileProviderTest, ReadingBackGivesTheSameBasemap) {
    // Quotes in the map name need escaping, the macrons need UTF-8 to survive, and the second
    // credit has no address. The two built-in basemaps have neither quotes nor macrons in their
    // text.
    const MapTileProvider own{MapTileType::vector,
                              QStringLiteral("Kaimai \"ridge\""),
                              {{QStringLiteral("Ngā Tūpuna"), true, QStringLiteral("https://a/b")},
                               {QStringLiteral("Plain"), false, std::nullopt}}};
    for (const MapTileProvider& provider :
         {MapConstants::satellite(), MapConstants::street(), own}) {
        EXPECT_EQ(MapTileProvider::fromJson(json::parse(provider.toString())), provider)
            << provider.toString().toStdString();
    }
    // A credit without "url" reads as one without an address.
    const Json noUrl = Json::parse(
        R"({"mapTileType":"MapTileType.raster","mapName":"m","attribution":[{"name":"A","isUrl":false}]})");
    EXPECT_EQ(MapTileProvider::fromJson(noUrl).attribution.front().url, std::nullopt);
}

TEST(MapTileProviderTest, RefusesWhatIsNotABasemap) {
    // Starts from a fresh valid satellite map each time, so that one member alone is wrong. A
    // discarded value is the signal to erase the member, which keeps "missing" distinct from a
    // JSON null.
    const auto withMember = [](const char* key, Json value) {
        Json json = MapConstants::satellite().toJson();
        if (value.is_discarded()) {
            json.erase(key);
        } else {
            json[key] = std::move(value);
        }
        return json;
    };
    // Replaces the second credit and leaves the first valid, so reading has to check the entries
    // beyond the front of the list.
    const auto withCredit = [](Json credit) {
        Json json = MapConstants::satellite().toJson();
        json["attribution"][1] = std::move(credit);
        return json;
    };
    const Json missing = Json::value_t::discarded;
    // The kind of error depends on the member. A bad mapTileType fails as a lookup without a
    // match, even when it is a number or absent, while a wrong or missing value elsewhere in these
    // cases is a type error.
    const struct {
        const char* name;
        Json json;
        bool noElement;  // else a type error
    } cases[] = {
        {"type without its prefix", withMember("mapTileType", "raster"), true},
        {"type of another enumeration", withMember("mapTileType", "TileStatus.changed"), true},
        {"type as a number", withMember("mapTileType", 1), true},
        {"no type", withMember("mapTileType", missing), true},
        {"name as a number", withMember("mapName", 7), false},
        {"no name", withMember("mapName", missing), false},
        {"no credits", withMember("attribution", missing), false},
        {"credits as text", withMember("attribution", "Esri"), false},
        {"credit as text", withCredit("Maxar"), false},
        {"credit name as a number", withCredit(Json{{"name", 1}, {"isUrl", false}}), false},
        {"link flag as text", withCredit(Json{{"name", "M"}, {"isUrl", "false"}}), false},
        {"address as a number", withCredit(Json{{"name", "M"}, {"isUrl", true}, {"url", 3}}),
         false},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        if (bad.noElement) {
            try {
                MapTileProvider::fromJson(bad.json);
                // Reached only when nothing was thrown; without it a wrongly accepted basemap
                // would pass the test.
                ADD_FAILURE() << "read";
            } catch (const StateError& error) {
                EXPECT_STREQ(error.what(), "No element");
            }
        } else {
            EXPECT_THROW(MapTileProvider::fromJson(bad.json), JsonTypeError);
        }
    }
}

TEST(TileLayerConstantsTest, TheAddressesOfBothBasemaps) {
    const QString maps = MapConstants::mapsEndpoint() + QStringLiteral("/maps/v0/maps/");
    const QString key = MapConstants::apiKey();
    // With an empty key the addresses below would match while ending in a bare "key=", and the
    // comparison would say nothing about the key.
    ASSERT_FALSE(key.isEmpty());

    const TileLayerConstants satellite(MapConstants::satellite());
    // The raster map gets a tile template whose {z}, {x} and {y} stay in place, whereas the vector
    // map gets the address of a style document.
    EXPECT_EQ(satellite.mapUrl, maps + "Orvale-test-map/tiles/{z}/{x}/{y}/?key=" + key);
    const TileLayerConstants street(MapConstants::street());
    EXPECT_EQ(street.mapUrl, maps + "orvale-street/style-descriptor?key=" + key);
    for (const TileLayerConstants& layer : {satellite, street}) {
        // A list with one entry, the whole text "a,b,c,d", and not four entries.
        EXPECT_EQ(layer.subdomains, QStringList{QStringLiteral("a,b,c,d")});
        EXPECT_EQ(layer.userAgentPackageName, QStringLiteral("com.kestrane.loomhold.orvale"));
        EXPECT_EQ(layer.maxZoom, 24.0);
        EXPECT_TRUE(bool(layer.attributionView));
    }

    // The endpoint is read when the constants are constructed, so a new object picks up the
    // override.
    MapConstants::setMapsEndpoint(QStringLiteral("http://127.0.0.1:5"));
    EXPECT_TRUE(TileLayerConstants(MapConstants::street())
                    .mapUrl.startsWith("http://127.0.0.1:5/maps/v0/maps/orvale-street/"));
    // An empty endpoint means the built-in one. It also undoes the override for the tests that run
    // later in this process.
    MapConstants::setMapsEndpoint({});
    EXPECT_EQ(MapConstants::mapsEndpoint(), QString::fromUtf8(build_settings::kMapsEndpoint));
}

TEST(TileCubitTest, EveryChangeReachesTheListenersTwice) {
    EXPECT_EQ(TileState{TileStatus::changed}, TileState{TileStatus::changed});
    EXPECT_NE(TileState{TileStatus::initial}, TileState{TileStatus::changed});
    EXPECT_EQ(toString(TileStatus::loading), QStringLiteral("TileStatus.loading"));

    TileCubit cubit;
    EXPECT_EQ(cubit.state().status, TileStatus::initial);
    testing::StateRecorder recorder(cubit);
    cubit.changeTile();
    cubit.changeTile();
    // Two calls give four states, loading and then changed for each. The initial state is not
    // among them.
    const std::vector<TileState> expected = {
        {TileStatus::loading}, {TileStatus::changed}, {TileStatus::loading}, {TileStatus::changed}};
    EXPECT_EQ(recorder.states, expected);
}

// The row as text, with each link's piece in brackets: "[Esri, ]" is one tappable piece.
QString rowText(const QList<AttributionPiece>& pieces) {
    QString text;
    for (const AttributionPiece& piece : pieces) {
        QString shown;
        for (const AttributionSpan& span : piece.spans) {
            shown += span.text;
        }
        // The brackets depend on whether the piece has an address, and they enclose its separator
        // because that text is one of the piece's spans.
        text += piece.url ? "[" + shown + "]" : shown;
    }
    return text;
}

TEST(AttributionRowTest, EachCreditFollowedByItsSeparator) {
    const AttributionItem link{QStringLiteral("Esri"), true, kEsriTerms};
    const AttributionItem same{QStringLiteral("Same"), false, std::nullopt};
    // A credit is followed by a comma and a space, or by a full stop if it ends the row. The
    // separator stays in the piece of the credit before it, so a lone link reads "[Esri.]" and an
    // empty list gives no text.
    const struct {
        const char* name;
        QList<AttributionItem> items;
        QString row;
    } cases[] = {
        {"satellite", MapConstants::satelliteMapAttribution(),
         "[Esri, ]Maxar, Earthstar Geographics, GIS User Community."},
        {"street", MapConstants::streetMapAttribution(),
         "[Esri, ]TomTom, Garmin, FAO, NOAA, USGS, OpenStreetMap."},
        {"one link", {link}, "[Esri.]"},
        {"none", {}, ""},
        // The full stop follows every credit named like the last one.
        {"a name twice", {same, link, same}, "Same.[Esri, ]Same."},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(rowText(AttributionWidget::getAttributionText(row.items)), row.row) << row.name;
    }

    const QList<AttributionPiece> pieces =
        AttributionWidget::getAttributionText(MapConstants::satelliteMapAttribution());
    // A link needs two spans because its name is coloured and its separator black. A plain credit
    // is black throughout and carries its separator in a single span, as the last piece shows.
    const QList<AttributionSpan> esriSpans = {{"Esri", QColor(0xFF7827FF)}, {", ", Qt::black}};
    EXPECT_EQ(pieces[0].spans, esriSpans);
    EXPECT_EQ(pieces[0].url, kEsriTerms);
    // Index 3 is the last of the four satellite credits, so its text ends in the full stop.
    EXPECT_EQ(pieces[3].spans,
              (QList<AttributionSpan>{{"GIS User Community.", QColor(Qt::black)}}));
    const TextStyle style = AttributionWidget::textStyle();
    EXPECT_EQ(style.size, 12);
    EXPECT_EQ(style.weight, 600);
    EXPECT_DOUBLE_EQ(*style.height, 1.3333);
}

}  // namespace
}  // namespace tarnwell
