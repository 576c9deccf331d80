/*
 * Drives style expressions, colour texts and style layers from JSON written as text, and compares
 * the results with values worked out by hand. Tables of cases feed evaluated(), which compiles one
 * expression as a value or as a filter and runs it at a zoom, on a shared constant sample feature
 * or on none. Other tests cover what must be refused with an error text, and how a layer falls
 * back to its caller's defaults when a property cannot be read.
 */
#include <gtest/gtest.h>

#include "mapview/style_color.h"
#include "mapview/style_expression.h"
#include "mapview/style_layer.h"

namespace tarnwell::mapview {
namespace {

using Json = nlohmann::ordered_json;
using Type = VectorTileFeature::Type;

VectorTileFeature featureOf(Type type, Json properties, std::optional<uint64_t> id = {}) {
    VectorTileFeature feature;
    feature.type = type;
    feature.properties = std::move(properties);
    feature.id = id;
    return feature;
}

const VectorTileFeature kRoad =
    featureOf(Type::lineString, {{"class", "primary"}, {"name", "Harbour Road"}, {"lanes", 4}});
const VectorTileFeature kPark =
    featureOf(Type::polygon, {{"kind", "park"}, {"name", "Kestrel Park"}});
const VectorTileFeature kPlace = featureOf(Type::point, {{"name", "Harrowgate"}, {"rank", 3}}, 7);

// One row of a table. The feature is borrowed, and is null where the expression looks only at the
// zoom.
struct Case {
    const char* expression;
    const VectorTileFeature* feature;
    double zoom;
    Json expected;
};

// Compiles and runs one case. A failed compile is recorded as a test failure and the text "not
// compiled" stands in for the result, so the empty optional is not dereferenced and the remaining
// rows still run. Malformed JSON text throws out of Json::parse instead.
Json evaluated(const Case& c, bool asFilter) {
    const Json value = Json::parse(c.expression);
    QString error;
    const auto compiled = asFilter ? StyleExpression::compileFilter(value, &error)
                                   : StyleExpression::compile(value, &error);
    EXPECT_TRUE(compiled.has_value()) << c.expression << ": " << error.toStdString();
    return compiled ? compiled->evaluate({c.zoom, c.feature}) : Json("not compiled");
}

TEST(StyleExpressionTest, EvaluatesTheSubsetOnSampleFeaturesAtSeveralZooms) {
    // Interpolation runs between the stops and is held flat outside them: from 2 at zoom 10 to 12
    // at zoom 20, zoom 15 gives 7, zoom 8 gives 2 and zoom 27 gives 12. With base 2 between zooms
    // 10 and 12, zoom 11 is (2^1 - 1) / (2^2 - 1) = 1/3 of the way, so 0 to 3 gives 1. A step
    // takes its new value at the stop itself, so zoom 16 is already "c". A missing attribute reads
    // as null, and ordering a text against a number is false, not an error.
    const Case cases[] = {
        {R"(["get", "name"])", &kRoad, 12, "Harbour Road"},
        {R"(["get", "missing"])", &kRoad, 12, nullptr},
        {R"(["has", "lanes"])", &kPark, 12, false},
        {R"(["!", ["has", "lanes"]])", &kPark, 12, true},
        {R"(["==", ["get", "class"], "primary"])", &kRoad, 12, true},
        {R"(["!=", ["get", "lanes"], 4.0])", &kRoad, 12, false},
        {R"(["<", ["get", "lanes"], 5])", &kRoad, 12, true},
        {R"([">=", ["get", "rank"], 3])", &kPlace, 12, true},
        {R"(["<=", ["get", "name"], "Harrowgate"])", &kPlace, 12, true},
        {R"(["<", ["get", "name"], 5])", &kPlace, 12, false},
        {R"(["all", true, ["==", ["get", "kind"], "park"]])", &kPark, 12, true},
        {R"(["any", false, ["has", "rank"]])", &kPark, 12, false},
        {R"(["in", ["get", "class"], ["literal", ["primary", "secondary"]]])", &kRoad, 12, true},
        {R"(["in", "Park", ["get", "name"]])", &kPark, 12, true},
        {R"(["match", ["get", "class"], ["minor", "service"], 1, "primary", 2, 0])", &kRoad, 12, 2},
        {R"(["match", ["get", "class"], ["minor", "service"], 1, "primary", 2, 0])", &kPark, 12, 0},
        {R"(["case", [">", ["get", "rank"], 2], "big", "small"])", &kPlace, 12, "big"},
        {R"(["case", [">", ["get", "rank"], 2], "big", "small"])", &kPark, 12, "small"},
        {R"(["coalesce", ["get", "missing"], ["get", "name"]])", &kPlace, 12, "Harrowgate"},
        {R"(["to-string", ["get", "rank"]])", &kPlace, 12, "3"},
        {R"(["to-number", "12.5"])", &kPlace, 12, 12.5},
        {R"(["to-number", "twelve", 7])", &kPlace, 12, 7},
        {R"(["zoom"])", nullptr, 15, 15},
        {R"(["interpolate", ["linear"], ["zoom"], 10, 2, 20, 12])", nullptr, 15, 7.0},
        {R"(["interpolate", ["linear"], ["zoom"], 10, 2, 20, 12])", nullptr, 8, 2},
        {R"(["interpolate", ["linear"], ["zoom"], 10, 2, 20, 12])", nullptr, 27, 12},
        {R"(["interpolate", ["exponential", 2], ["zoom"], 10, 0, 12, 3])", nullptr, 11, 1.0},
        {R"(["interpolate", ["linear"], ["get", "rank"], 0, [0, 0], 6, [6, 12]])", &kPlace, 12,
         Json::array({3.0, 6.0})},
        {R"(["step", ["zoom"], "a", 12, "b", 16, "c"])", nullptr, 11, "a"},
        {R"(["step", ["zoom"], "a", 12, "b", 16, "c"])", nullptr, 15, "b"},
        {R"(["step", ["zoom"], "a", 12, "b", 16, "c"])", nullptr, 16, "c"},
        {R"({"stops": [[10, 1], [20, 11]]})", nullptr, 15, 6.0},
        {R"({"base": 2, "stops": [[10, 0], [12, 3]]})", nullptr, 11, 1.0},
        {R"({"type": "interval", "stops": [[10, "x"], [14, "y"]]})", nullptr, 13, "x"},
        {R"({"property": "class", "type": "categorical", "stops": [["primary", "#f00"]],
             "default": "#000"})",
         &kRoad, 12, "#f00"},
        {R"({"property": "class", "type": "categorical", "stops": [["primary", "#f00"]],
             "default": "#000"})",
         &kPark, 12, "#000"},
        {R"([2, 1])", nullptr, 12, Json::array({2, 1})},
        {R"(["Montserrat Bold", "Open Sans Bold"])", nullptr, 12,
         Json::array({"Montserrat Bold", "Open Sans Bold"})},
    };
    for (const Case& c : cases) {
        // nlohmann compares numbers by value across its integer and floating types, so an expected
        // 2 also matches a computed 2.0.
        EXPECT_EQ(evaluated(c, false), c.expected) << c.expression << " at zoom " << c.zoom;
    }
}

TEST(StyleExpressionTest, ReadsLegacyFiltersAndExpressionFilters) {
    // In a legacy comparison the second element names the attribute itself, with $type and $id
    // standing for the feature's geometry and id; the last two rows hold expressions, which read
    // attributes through get. kPark has no rank, so its rank test is false and fails the whole
    // "all".
    const Case cases[] = {
        {R"(["==", "class", "primary"])", &kRoad, 12, true},
        {R"(["!=", "class", "primary"])", &kPark, 12, true},
        {R"(["in", "class", "minor", "primary"])", &kRoad, 12, true},
        {R"(["!in", "class", "minor"])", &kRoad, 12, true},
        {R"(["has", "name"])", &kPark, 12, true},
        {R"(["!has", "lanes"])", &kPark, 12, true},
        {R"(["==", "$type", "Polygon"])", &kPark, 12, true},
        {R"(["==", "$type", "Point"])", &kRoad, 12, false},
        {R"(["==", "$id", 7])", &kPlace, 12, true},
        {R"(["all", ["==", "kind", "park"], [">", "rank", 1]])", &kPark, 12, false},
        {R"(["none", ["==", "class", "primary"]])", &kRoad, 12, false},
        {R"([">=", "rank", 3])", &kPlace, 12, true},
        {R"(["all", ["==", ["get", "kind"], "park"], ["has", "name"]])", &kPark, 12, true},
        {R"(["match", ["get", "class"], ["minor", "service"], true, false])", &kRoad, 12, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(evaluated(c, true), c.expected) << c.expression;
    }
}

TEST(StyleExpressionTest, RefusesUnknownOperatorsWrongArgumentsAndDeepNesting) {
    const auto nested = [](int depth) {
        Json value = true;
        for (int i = 0; i < depth; ++i) {
            value = Json::array({"!", value});
        }
        return value;
    };
    // Depth is tested on both sides of the limit: exactly kMaxDepth nested negations compile here,
    // and one more heads the refused list.
    EXPECT_TRUE(StyleExpression::compile(nested(StyleExpression::kMaxDepth)).has_value());
    // After the depth case come an unknown operator, an unsupported curve, stops that descend from
    // 5 to 3, a match without its fallback, a get without a name, a case without its fallback, and
    // stops that are not a list.
    const Json refused[] = {
        nested(StyleExpression::kMaxDepth + 1),
        Json::parse(R"(["frobnicate", ["get", "name"]])"),
        Json::parse(R"(["interpolate", ["cubic-bezier", 0, 0, 1, 1], ["zoom"], 1, 2, 3, 4])"),
        Json::parse(R"(["interpolate", ["linear"], ["zoom"], 5, 2, 3, 4])"),
        Json::parse(R"(["match", ["get", "class"], "primary", 1])"),
        Json::parse(R"(["get"])"),
        Json::parse(R"(["case", true, 1])"),
        Json::parse(R"({"stops": "none"})"),
    };
    for (const Json& value : refused) {
        QString error;
        EXPECT_FALSE(StyleExpression::compile(value, &error).has_value()) << value.dump();
        EXPECT_FALSE(error.isEmpty()) << value.dump();
    }
    EXPECT_FALSE(StyleExpression::compileFilter(Json::parse(R"(["===", "a", 1])")).has_value());
}

TEST(StyleExpressionTest, ReadsColourTextsAndMixesThem) {
    // In eight-digit hex the alpha comes last, so #ff000080 is red at alpha 0x80. An alpha written
    // as 0.5 is 127.5 of 255 and rounds up to 128.
    const struct {
        const char* text;
        QColor colour;
    } cases[] = {
        {"#f00", QColor(255, 0, 0)},
        {"#2f6b2a", QColor(0x2f, 0x6b, 0x2a)},
        {"#ff000080", QColor(255, 0, 0, 0x80)},
        {"rgb(10, 20, 30)", QColor(10, 20, 30)},
        {"rgba(255,255,255,0.5)", QColor(255, 255, 255, 128)},
        {"hsl(120, 100%, 50%)", QColor(0, 255, 0)},
        {"hsla(0, 100%, 50%, 1)", QColor(255, 0, 0)},
        {"white", QColor(255, 255, 255)},
    };
    for (const auto& c : cases) {
        const std::optional<QColor> parsed = StyleColor::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(parsed.has_value()) << c.text;
        // Compared as packed 8-bit channels, since QColor's own equality also looks at the colour
        // model and would tell an HSL red from an RGB one.
        EXPECT_EQ(parsed->rgba(), c.colour.rgba()) << c.text;
    }
    for (const char* bad : {"", "#12", "rgb(1,2)", "hsl(a, b, c)", "chartreusish"}) {
        EXPECT_FALSE(StyleColor::parse(QString::fromLatin1(bad)).has_value()) << bad;
    }
    // Blended colours come back as text, so the result is parsed again. Zoom 5 is halfway from
    // black to white, 127.5 per channel, and the tolerance of 1 leaves the rounding open.
    const Json grey = StyleExpression::compile(Json::parse(
                                                   R"(["interpolate", ["linear"], ["zoom"], 0,
                                                       "#000000", 10, "#ffffff"])"))
                          ->evaluate({5, nullptr});
    const QColor mixed = *StyleColor::parse(QString::fromStdString(grey.get<std::string>()));
    EXPECT_NEAR(mixed.red(), 128, 1);
    EXPECT_EQ(mixed.red(), mixed.blue());
}

TEST(StyleExpressionTest, ALayerTakesDefaultsForValuesItCannotReadAndSaysSoOnce) {
    QStringList lines;
    const auto log = [&lines](const QString& line) {
        lines.append(line);
    };
    const auto layer = StyleLayer::read(Json::parse(R"({
        "id": "roads", "type": "line", "source": "streets", "source-layer": "roads",
        "minzoom": 10, "maxzoom": 18, "filter": ["==", "class", "primary"],
        "layout": {"line-cap": "round"},
        "paint": {"line-width": ["wobble", 3], "line-color": ["get"], "line-opacity": 0.5}
    })"),
                                        log);
    ASSERT_TRUE(layer.has_value());
    // Two paint properties are unreadable, yet they share one log line that names the layer and
    // both of them. The assertion stops the test here because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QLatin1String("roads")));
    EXPECT_TRUE(lines[0].contains(QLatin1String("line-width")));
    EXPECT_TRUE(lines[0].contains(QLatin1String("line-color")));
    const StyleEvaluationContext at14{14, &kRoad};
    // The last argument is the caller's fallback: line-width did not compile, so 1.0 comes back,
    // while line-opacity below did and its 0.5 wins over the same fallback.
    EXPECT_EQ(layer->number(QStringLiteral("line-width"), at14, 1.0), 1.0);
    EXPECT_EQ(layer->color(QStringLiteral("line-color"), at14, Qt::black), QColor(Qt::black));
    EXPECT_EQ(layer->number(QStringLiteral("line-opacity"), at14, 1.0), 0.5);
    EXPECT_EQ(layer->text(QStringLiteral("line-cap"), at14), QStringLiteral("round"));
    EXPECT_TRUE(layer->accepts(at14));
    EXPECT_FALSE(layer->accepts({14, &kPark}));
    // The zoom range includes minzoom and excludes maxzoom: 10 to 18 shows at 10 but not at 18.
    EXPECT_TRUE(layer->showsAt(10));
    EXPECT_FALSE(layer->showsAt(18));
    EXPECT_FALSE(layer->showsAt(9.5));

    const auto hidden = StyleLayer::read(
        Json::parse(R"({"id": "h", "type": "fill", "layout": {"visibility": "none"}})"), log);
    EXPECT_FALSE(hidden->showsAt(12));
    for (const char* skipped : {R"({"id": "r", "type": "raster"})", R"({"id": "c",
            "type": "circle"})",
                                R"("fill")"}) {
        EXPECT_FALSE(StyleLayer::read(Json::parse(skipped), log).has_value()) << skipped;
    }
}

TEST(StyleExpressionTest, ALabelFillsItsNameTokensFromTheFeature) {
    const auto layer = StyleLayer::read(Json::parse(R"({"id": "l", "type": "symbol",
                        "layout": {"text-field": "{name} ({rank}) {missing}"}})"),
                                        {});
    // A number is written into the label as text, and a token without an attribute becomes
    // nothing, which leaves the trailing space.
    EXPECT_EQ(layer->label({12, &kPlace}), QStringLiteral("Harrowgate (3) "));
    const auto expression = StyleLayer::read(
        Json::parse(R"({"id": "l", "type": "symbol", "layout": {"text-field": ["get", "name"]}})"),
        {});
    EXPECT_EQ(expression->label({12, &kPark}), QStringLiteral("Kestrel Park"));
}

}  // namespace
}  // namespace tarnwell::mapview
