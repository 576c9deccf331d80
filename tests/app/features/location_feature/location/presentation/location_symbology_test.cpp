// The colour reader, the marker-view keys and cache, and the layer generator.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "core/error/format_exception.h"
#include "features/location_feature/location/presentation/all_location_icons.h"
#include "features/location_feature/location/presentation/generate_location_layer.h"
#include "features/location_feature/location/presentation/location_line_layer.h"
#include "features/location_feature/location/presentation/location_marker_layer.h"
#include "features/location_feature/location/presentation/location_polygon_layer.h"
#include "features/location_feature/location/presentation/marker_view.h"
#include "features/location_feature/location/presentation/marker_view_keys.h"
#include "features/location_feature/location/presentation/marker_widgets.h"
#include "features/location_feature/location/presentation/style_helper.h"
#include "location_layer_fakes.h"

namespace tarnwell::testing {
namespace {

TEST(StyleHelperTest, ColourTextsReadAsArgbWithBlueForWhatCannotBeRead) {
    struct Case {
        std::optional<QString> text;
        QRgb color;
    };
    // Hash signs are dropped wherever they stand, and six digits get full alpha. Any other length
    // is read as a plain number, so FFF is 0x00000FFF, fully transparent, and not white. Signs,
    // spaces and other letters are refused, as are 17 digits, which no longer fit in 64 bits; all
    // of these give the blue 0xFF2196F3.
    const Case cases[] = {
        {QStringLiteral("#ff0000"), 0xFFFF0000},
        {QStringLiteral("FF0000"), 0xFFFF0000},
        {QStringLiteral("80FF0000"), 0x80FF0000},
        {QStringLiteral("FFF"), 0x00000FFF},
        {QStringLiteral("#12#34#56"), 0xFF123456},
        {QStringLiteral("123456"), 0xFF123456},
        // Nine digits: the lowest 32 bits.
        {QStringLiteral("1FFFF0000"), 0xFFFF0000},
        {std::nullopt, 0xFF2196F3},
        {QString(), 0xFF2196F3},
        {QStringLiteral("#"), 0xFF2196F3},
        {QStringLiteral("blue"), 0xFF2196F3},
        {QStringLiteral("+FF0000"), 0xFF2196F3},
        {QStringLiteral(" FF0000"), 0xFF2196F3},
        {QStringLiteral("FF00ZZ"), 0xFF2196F3},
        {QStringLiteral("12345678901234567"), 0xFF2196F3},
    };
    for (const Case& item : cases) {
        // The text goes into the message because the cases share one line; a missing text is shown
        // as (none).
        EXPECT_EQ(StyleHelper::colorFromHex(item.text).rgba(), item.color)
            << item.text.value_or(QStringLiteral("(none)")).toStdString();
    }
}

TEST(MarkerViewKeysTest, KeysNameTheIconOrImageAndTheColourInUnsignedDecimal) {
    // The icon name is lower-cased and the colour is its ARGB value as an unsigned number:
    // 0xFFFF0000 is 4294901760, where a signed 32-bit value would read -65536.
    EXPECT_EQ(marker_view_keys::iconPin(u"House", QColor::fromRgba(0xFFFF0000)),
              QStringLiteral("icon-house-4294901760"));
    EXPECT_EQ(marker_view_keys::locationPin(QColor::fromRgba(0xFF2196F3)),
              QStringLiteral("icon-location-4280391411"));
    // Leading zeros vanish with a transparent colour: 0x00000FFF is simply 4095.
    EXPECT_EQ(marker_view_keys::locationPin(QColor::fromRgba(0x00000FFF)),
              QStringLiteral("icon-location-4095"));
    // Only the start of an image key is fixed here. The rest depends on the data, so two pictures
    // with the same name get different keys, while the letter case of the name makes no
    // difference.
    const QString tree = marker_view_keys::image(u"Tree", u"AAAA");
    EXPECT_TRUE(tree.startsWith(QStringLiteral("image-tree-"))) << tree.toStdString();
    EXPECT_EQ(marker_view_keys::image(u"TREE", u"AAAA"), tree);
    EXPECT_NE(marker_view_keys::image(u"Tree", u"BBBB"), tree);
}

// A square of one colour, encoded as PNG in memory. Different colours give different data, which
// is what the cache tests need to tell two pictures apart.
QString pngBase64(QColor color, int side = 8) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// The widget functions are given no cache, yet their views turn up in the rig's view model, which
// the helpers below look into. GoogleTest makes a new fixture for every test, so each starts with
// a new rig and an empty cache.
class MarkerWidgetsTest : public ::testing::Test {
protected:
    LocationLayerRig rig;
    const QColor red = QColor::fromRgba(0xFFFF0000);
    const QColor green = QColor::fromRgba(0xFF00FF00);

    std::size_t cached() const { return rig.viewModel->markerViews->size(); }
    bool cachedUnder(const QString& key) const { return rig.viewModel->markerViews->contains(key); }
};

TEST_F(MarkerWidgetsTest, PinsAreCachedByLowerCasedNameAndColourWhateverTheSize) {
    // The first request creates the view and fixes its size. The next one asks for 63 and still
    // gets this same object, which stays at 42, so callers must not expect the size they passed.
    const auto house = getMarkerWidget(red, QStringLiteral("House"), 42);
    EXPECT_EQ(getMarkerWidget(red, QStringLiteral("house"), 63), house);
    EXPECT_EQ(house->size(), 42);
    EXPECT_EQ(house->pin()->glyph(), solidLocationIcon(u"house")->iconData());
    EXPECT_TRUE(cachedUnder(QStringLiteral("icon-house-4294901760")));
    // Another colour is another key, which brings the cache to two views.
    EXPECT_NE(getMarkerWidget(green, QStringLiteral("House"), 42), house);
    EXPECT_EQ(cached(), 2u);
}

TEST_F(MarkerWidgetsTest, ANameTheFacesDoNotDrawGivesTheLocationDotNotAPlaceholder) {
    struct Case {
        const char* name;
        bool ownGlyph;
    };
    // With the free faces: house and tree have a solid glyph, bird, deer, fence and wheat not.
    for (const Case& each :
         {Case{"house", true}, Case{"tree", true}, Case{"bird", false}, Case{"Deer", false},
          Case{"fence", false}, Case{"wheat", false}, Case{"noSuchIcon", false}}) {
        SCOPED_TRACE(each.name);
        const QString name = QString::fromLatin1(each.name);
        const auto pin = getMarkerWidget(red, name, 42);
        // An assertion that ends the test, because the lines below dereference the pin.
        ASSERT_NE(pin->pin(), nullptr);
        EXPECT_FALSE(pin->pin()->glyph().isPlaceholder());
        // This pointer is read only where ownGlyph is set; for the other names the conditional
        // below takes the fallback's glyph and leaves it alone.
        const FontAwesomeIcon* own = solidLocationIcon(name);
        EXPECT_EQ(pin->pin()->glyph(),
                  each.ownGlyph ? own->iconData() : fallbackLocationIcon()->iconData());
        // The check that decides between the two glyphs must agree with the pin: it gives an icon
        // exactly for the names that are drawn with their own glyph.
        EXPECT_EQ(drawnLocationIcon(own) != nullptr, each.ownGlyph);
    }
}

TEST_F(MarkerWidgetsTest, NoNameOrTheNameLocationGivesTheFallbackPinUnderOneKey) {
    // Without a name, the key is the one that the name location would give, so the spellings below
    // all find this view.
    const auto first = getMarkerWidget(red, std::nullopt, 42);
    for (const auto& name : {QStringLiteral("location"), QStringLiteral("Location"), QString()}) {
        EXPECT_EQ(getMarkerWidget(red, name, 42), first) << name.toStdString();
    }
    EXPECT_EQ(first->pin()->glyph(), fallbackLocationIcon()->iconData());
    EXPECT_TRUE(cachedUnder(QStringLiteral("icon-location-4294901760")));
    // A name without a solid entry shows the fallback glyph under its own key.
    const auto unknown = getMarkerWidget(red, QStringLiteral("NoSuchGlyph"), 42);
    // It looks the same as the fallback pin but is a separate view, since the key is made from the
    // name that was asked for and not from the glyph that was found.
    EXPECT_NE(unknown, first);
    EXPECT_EQ(unknown->pin()->glyph(), fallbackLocationIcon()->iconData());
    EXPECT_TRUE(cachedUnder(QStringLiteral("icon-nosuchglyph-4294901760")));
    // One view for all the fallback spellings and one for the unknown name.
    EXPECT_EQ(cached(), 2u);
}

TEST_F(MarkerWidgetsTest, PicturesAreCachedByNameAndDataAndOnlyWithAName) {
    const QString redPicture = pngBase64(Qt::red);
    // As with pins, the size of the first request stays out of the key: asking for 80 with the
    // same name in capitals returns this view.
    const auto tree = getImageWidget(redPicture, QStringLiteral("Tree"), 40);
    EXPECT_EQ(tree->kind(), LocationMarkerView::Kind::image);
    EXPECT_EQ(getImageWidget(redPicture, QStringLiteral("TREE"), 80), tree);
    // The same name with another picture is another view: each symbol shows its own.
    const auto otherTree = getImageWidget(pngBase64(Qt::green), QStringLiteral("Tree"), 40);
    // A key made from the name alone would return the red picture here.
    EXPECT_NE(otherTree, tree);
    EXPECT_EQ(cached(), 2u);

    // Without a name a new view is decoded at every call.
    EXPECT_NE(getImageWidget(redPicture, std::nullopt, 40),
              getImageWidget(redPicture, std::nullopt, 40));
    // Without data, the plain pin, never cached.
    for (const auto& data : {std::optional<QString>(), std::optional<QString>(QString())}) {
        EXPECT_EQ(getImageWidget(data, QStringLiteral("Tree"), 40)->kind(),
                  LocationMarkerView::Kind::plainPin);
    }
    // Still the two named pictures: neither the unnamed views nor the plain pins were added.
    EXPECT_EQ(cached(), 2u);
}

TEST_F(MarkerWidgetsTest, DataThatIsNotBase64FailsAndTooMuchDataIsNeverDecoded) {
    // Characters outside the base64 alphabet raise an exception at once, unlike the two cases
    // below, which return a view and fail only when it is drawn.
    EXPECT_THROW(getImageWidget(QStringLiteral("not*base64!"), QStringLiteral("Bad"), 40),
                 FormatException);
    // The exception comes before anything is stored, so no half-made view stays under the name.
    EXPECT_EQ(cached(), 0u);

    // Tens of megabytes: refused by its length, drawing nothing with one warning.
    const QString huge(20 * 1024 * 1024, QLatin1Char('A'));
    // Four base64 characters hold three bytes, so these 20 MiB of text would decode to 15 MiB. The
    // text itself is valid; its length alone is the reason for the refusal.
    const auto refused = getImageWidget(huge, QStringLiteral("Huge"), 40);
    EXPECT_TRUE(refused->imageBytes().isEmpty());
    const auto drawn = refused->look()->render(QSize(40, 40), 1.0);
    // Has to stop the test on failure, because error() may be read only when there is no value.
    ASSERT_FALSE(drawn.has_value());
    EXPECT_TRUE(drawn.error().contains(QStringLiteral("decode limit")))
        << drawn.error().toStdString();

    // Bytes that are no picture draw nothing either.
    const auto noPicture = getImageWidget(QStringLiteral("AAAA"), QStringLiteral("Zeros"), 40);
    // AAAA is valid base64 for three zero bytes, so decoding succeeds and the failure appears only
    // at rendering.
    EXPECT_FALSE(noPicture->look()->render(QSize(40, 40), 1.0).has_value());
}

// The generator: which layer, with which locations.
class GenerateLocationLayerTest : public ::testing::Test {
protected:
    // Sets up nine types with ids 1 to 9 in the order of the list, so an inserted entry would
    // shift the ids that the tests name. Type 7 takes all kinds, type 8 differs from type 5 only
    // in letter case, and type 9 has an empty text.
    GenerateLocationLayerTest() {
        const char* geometryTypes[] = {"Point (Single)",
                                       "Multi Point (Single or Multi)",
                                       "Line (Single)",
                                       "Multi Line (Single or Multi)",
                                       "Polygon (Single)",
                                       "Multi Polygon (Single or Multi)",
                                       "All (Supports any type)",
                                       "polygon (single)",
                                       ""};
        std::int64_t id = 1;
        for (const char* geometryType : geometryTypes) {
            auto type = std::make_shared<LocationTypeModel>();
            type->id = id++;
            type->geometryType = QString::fromLatin1(geometryType);
            type->defaultColour = QStringLiteral("#336699");
            types.push_back(type);
        }
        // Every type gets a point, a line and a polygon, numbered from ten times its id: type 3
        // has 30, 31 and 32. Having all three shapes shows whether a layer filters by shape or
        // only by type.
        for (std::int64_t typeId = 1; typeId <= std::int64_t(types.size()); ++typeId) {
            locations.push_back(mapLocation(typeId * 10, kPoint, typeId));
            locations.push_back(mapLocation(typeId * 10 + 1, kLine, typeId));
            locations.push_back(mapLocation(typeId * 10 + 2, kPolygon, typeId));
        }
        // Names two kinds: it goes to both of them.
        locations.push_back(mapLocation(
            75,
            QStringLiteral(R"({"type":"GeometryCollection","geometries":[{"type":"Point"},)"
                           R"({"type":"LineString"}]})"),
            7));
    }

    static inline const QString kPoint =
        QStringLiteral(R"({"type":"Point","coordinates":[174.77,-41.28]})");
    static inline const QString kLine =
        QStringLiteral(R"({"type":"LineString","coordinates":[[174.77,-41.28],[174.78,-41.29]]})");
    static inline const QString kPolygon = QStringLiteral(
        R"({"type":"MultiPolygon","coordinates":[[[[174.7,-41.2],[174.8,-41.2],[174.8,-41.3]]]]})");

    // Keeps the order of the locations, so the comparisons check their order as well as their
    // selection.
    static std::vector<std::int64_t> idsOf(const MapLocations& locations) {
        std::vector<std::int64_t> ids;
        for (const auto& location : locations) {
            ids.push_back(location->id);
        }
        return ids;
    }

    LocationLayerRig rig;
    std::vector<std::shared_ptr<const LocationTypeModel>> types;
    MapLocations locations;
};

TEST_F(GenerateLocationLayerTest, TheTypesGeometryTypeChoosesTheLayerWithItsOwnLocations) {
    enum class Made { markers, lines, polygons, nothing };
    struct Case {
        std::optional<std::int64_t> typeId;
        Made made;
        std::vector<std::int64_t> ids;
    };
    // A type for a single kind passes on all three of its locations whatever their shape: type 1
    // gives 10, 11 and 12 to the markers, although 11 is a line. Sorting by shape is left to the
    // type for all kinds.
    const Case cases[] = {
        {1, Made::markers, {10, 11, 12}},
        {2, Made::markers, {20, 21, 22}},
        {3, Made::lines, {30, 31, 32}},
        {4, Made::lines, {40, 41, 42}},
        {5, Made::polygons, {50, 51, 52}},
        {6, Made::polygons, {60, 61, 62}},
        // Another letter case, or no text: an empty group.
        {8, Made::nothing, {}},
        {9, Made::nothing, {}},
        // No type, or one that is not known: markers without locations.
        {std::nullopt, Made::markers, {}},
        {99, Made::markers, {}},
    };
    for (const Case& item : cases) {
        const auto layer =
            generateLocationLayer(types, locations, false, 7001, item.typeId, rig.context());
        // A missing type id is shown as -1 in the messages.
        const std::string what = std::to_string(item.typeId.value_or(-1));
        switch (item.made) {
            case Made::markers: {
                // The generator returns a common base, so the cast both proves the kind of layer
                // and gives access to its locations; a wrong kind gives null and ends the test.
                const auto* markers = dynamic_cast<const LocationMarkerLayer*>(layer.get());
                ASSERT_NE(markers, nullptr) << what;
                EXPECT_EQ(idsOf(markers->locations()), item.ids) << what;
                // The layer id and the flag are handed through from the call unchanged.
                EXPECT_EQ(markers->layerId(), 7001);
                EXPECT_FALSE(markers->ignoresLayerSelection());
                break;
            }
            case Made::lines: {
                const auto* lines = dynamic_cast<const LocationLineLayer*>(layer.get());
                ASSERT_NE(lines, nullptr) << what;
                EXPECT_EQ(idsOf(lines->locations()), item.ids) << what;
                EXPECT_EQ(lines->locationType()->id, item.typeId) << what;
                break;
            }
            case Made::polygons: {
                const auto* polygons = dynamic_cast<const LocationPolygonLayer*>(layer.get());
                ASSERT_NE(polygons, nullptr) << what;
                EXPECT_EQ(idsOf(polygons->locations()), item.ids) << what;
                break;
            }
            case Made::nothing: {
                // An unknown geometry type still gives a layer, an empty group and not null, so
                // callers can add the result without a check.
                const auto* group = dynamic_cast<const mapview::LayerGroup*>(layer.get());
                ASSERT_NE(group, nullptr) << what;
                EXPECT_EQ(group->size(), 0u) << what;
                break;
            }
        }
    }
}

TEST_F(GenerateLocationLayerTest, AllKindsSplitsByGeometryTextIntoMarkersLinesAndPolygons) {
    const auto layer = generateLocationLayer(types, locations, true, -1, 7, rig.context());
    const auto* group = dynamic_cast<const mapview::LayerGroup*>(layer.get());
    ASSERT_NE(group, nullptr);
    // The order matters because later layers are drawn over earlier ones: markers lowest, then
    // lines, then polygons. The casts below rely on it too.
    ASSERT_EQ(group->size(), 3u);
    const auto* markers = dynamic_cast<const LocationMarkerLayer*>(group->at(0));
    const auto* lines = dynamic_cast<const LocationLineLayer*>(group->at(1));
    const auto* polygons = dynamic_cast<const LocationPolygonLayer*>(group->at(2));
    ASSERT_TRUE(markers && lines && polygons);
    // Type 7 owns 70, 71, 72 and 75. The collection 75 names both a Point and a LineString, so it
    // is in this list and in the next, but not among the polygons.
    EXPECT_EQ(idsOf(markers->locations()), (std::vector<std::int64_t>{70, 75}));
    EXPECT_EQ(idsOf(lines->locations()), (std::vector<std::int64_t>{71, 75}));
    // The text of 72 says MultiPolygon, so the multiple form counts as a polygon.
    EXPECT_EQ(idsOf(polygons->locations()), (std::vector<std::int64_t>{72}));
    // This call passes true and -1 where the test above passes false and 7001; both values must
    // reach the layers inside the group.
    EXPECT_TRUE(markers->ignoresLayerSelection());
    EXPECT_EQ(lines->layerId(), -1);
}

}  // namespace
}  // namespace tarnwell::testing
