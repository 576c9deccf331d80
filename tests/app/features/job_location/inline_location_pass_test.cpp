// The drawing of a job's inline locations: records, looks and shapes from the job's own feature
// data, the location types and the renderers, with the real icon catalogue and marker views.
#include "features/job_location/presentation/utils/inline_location_pass.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cmath>

#include "core/domain/models/api_geometry.h"
#include "core/utils/service_locator.h"
#include "features/location_feature/location/domain/models/location_model.h"
#include "features/location_feature/location/presentation/font_awesome_icon.h"
#include "features/location_feature/location/presentation/icon_font_faces.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/location_feature/location_external_renderer/domain/models/location_external_renderer_model.h"
#include "features/location_feature/location_type/domain/models/location_type_model.h"

namespace tarnwell::testing {
namespace {

using Renderers = std::vector<std::shared_ptr<const LocationExternalRendererModel>>;
using Types = std::vector<std::shared_ptr<const LocationTypeModel>>;

// The defaults give an active type without a renderer. The type's colour is green, while the tests
// that colour a renderer use red, so a colour in a drawing tells which of the two it came from.
std::shared_ptr<const LocationTypeModel> typeOf(std::int64_t id, const char* icon,
                                                std::optional<std::int64_t> renderer = {},
                                                bool active = true) {
    auto type = std::make_shared<LocationTypeModel>();
    type->id = id;
    type->isActive = active;
    type->name = QStringLiteral("Type %1").arg(id);
    type->defaultColour = QStringLiteral("#00FF00");
    type->defaultIcon = QString::fromUtf8(icon);
    type->externalRendererId = renderer;
    return type;
}

// Returned as a pointer to a mutable model, so that a test can still set sizes, styles or pictures
// before the pointer goes into the fixture's list, whose elements are const. Fields not set here
// keep the model's defaults.
std::shared_ptr<LocationExternalRendererModel> rendererOf(std::int64_t id) {
    auto renderer = std::make_shared<LocationExternalRendererModel>();
    renderer->isActive = true;
    renderer->externalRendererId = id;
    return renderer;
}

// An 8 × 8 picture encoded in memory as PNG and then as base64 text. No expected marker size is 8,
// so a size of 60, 90 or 512 must come from the renderer's numbers and not from the picture.
QString pngText() {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The image can only be saved to a device that is open for writing. The buffer writes straight
    // into the byte array, which is declared first and so outlives it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Base64 is plain ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(bytes.toBase64());
}

QString pointAt(double lng, double lat) {
    return QStringLiteral(R"({"type":"Point","coordinates":[%1,%2]})").arg(lng).arg(lat);
}

// A feature of that geometry; its properties are the JSON text given ("null" for none).
QString featureOf(const QString& geometry, const QString& properties) {
    // Both markers are replaced in one call, so a percent sign followed by a digit inside the
    // geometry text would not be taken for the second marker, as it could be with two chained
    // calls.
    return QStringLiteral(R"({"type":"Feature","geometry":%1,"properties":%2})")
        .arg(geometry, properties);
}

// Goes through the JSON reader of the model instead of building it by hand, so the tests start
// from the same form as a job's feature data. The order of the list is the order of the features,
// and an empty list gives an empty collection.
JobLocationsModel locationsOf(const QStringList& features) {
    const QString text =
        QStringLiteral(R"({"currentLocations":{"type":"FeatureCollection","features":[%1]}})")
            .arg(features.join(u','));
    return JobLocationsModel::fromJson(Json::parse(text.toStdString()));
}

// Holds the lists that a drawing reads and the list of tappable locations that it fills. Each test
// gets a new fixture, so all four start empty; within one test they carry over from one draw to
// the next unless the test clears them.
class InlineLocationPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to be known before a look is asked for, since the choice of pin depends
        // on which icons the installed faces can draw. The macro is a string literal that the
        // compiler joins with the subfolder.
        IconFontFaces::setSharedFolder(QStringLiteral(TARNWELL_FONTS_DIR "/fontawesome"));
        // The locator outlives a single test, so it is emptied before the view model is registered
        // and again in TearDown. Each test therefore starts with its own selection view model and
        // leaves none behind.
        sl().reset();
        sl().registerSingleton<LocationSelectionViewModel>(
            std::make_shared<LocationSelectionViewModel>());
    }
    void TearDown() override { sl().reset(); }

    // Passes pointers to the fixture's lists and to the given model, so a temporary model is fine:
    // it lives until the call is over. The selection and the pixel ratio are given per call, while
    // the records go into the member list, which this method does not clear.
    InlineLocationDrawing draw(const JobLocationsModel& locations,
                               std::optional<std::int64_t> selected = std::nullopt,
                               double ratio = 1) {
        InlineLocationPass::Inputs inputs{.jobLocations = &locations,
                                          .locationTypes = &types,
                                          .loadedIds = &loadedIds,
                                          .renderers = &renderers,
                                          .selectedId = selected,
                                          .devicePixelRatio = ratio};
        return InlineLocationPass::draw(inputs, tappable);
    }

    // The tappable list can hold two kinds of record. This keeps the ones of a job's inline data
    // in their order and silently passes over stored map records, so a size checked on the result
    // counts inline records alone.
    std::vector<std::shared_ptr<const LocationModel>> records() const {
        std::vector<std::shared_ptr<const LocationModel>> found;
        for (const TappableLocation& location : tappable) {
            if (const auto* record = std::get_if<std::shared_ptr<const LocationModel>>(&location)) {
                found.push_back(*record);
            }
        }
        return found;
    }
    std::vector<std::int64_t> recordIds() const {
        std::vector<std::int64_t> ids;
        for (const auto& record : records()) {
            ids.push_back(record->id);
        }
        return ids;
    }

    // What draw() reads: a test fills these before it draws, and may replace them between two
    // draws.
    Types types;
    std::vector<std::int64_t> loadedIds;
    Renderers renderers;
    // Output of draw(), handed in again on the next call. Tests that draw the same ids with
    // changed types clear it first.
    TappableLocations tappable;
};

// Traced through the five features: the first has no id and becomes -1, 5 is already loaded and is
// skipped, 7 keeps its id, and the last two become -2 and -3. The skipped feature and the one with
// its own id use up no negative number.
TEST_F(InlineLocationPassTest, StoredIdsAreSkippedAndTheOthersCountDownFromMinusOne) {
    loadedIds = {5};
    const JobLocationsModel locations = locationsOf({
        featureOf(pointAt(174.1, -41.1), "null"),
        featureOf(pointAt(174.2, -41.2), R"({"locationID":5})"),
        featureOf(pointAt(174.3, -41.3), R"({"locationID":7})"),
        featureOf(pointAt(174.4, -41.4), R"({"locationTypeID":3})"),
        featureOf(pointAt(174.5, -41.5), "{}"),
    });
    // One entry per feature in their order, with 0 where the feature names no id. The loaded id 5
    // is still listed, because this call knows nothing of what has been loaded.
    EXPECT_EQ(InlineLocationPass::featureIds(locations),
              (std::vector<std::int64_t>{0, 5, 7, 0, 0}));
    const InlineLocationDrawing first = draw(locations);
    EXPECT_EQ(recordIds(), (std::vector<std::int64_t>{-1, 7, -2, -3}));
    // Five features but four layers: the location that is already loaded gets no marker here
    // either, or it would be drawn twice.
    EXPECT_EQ(first.markerLayers.size(), 4u);
    // A second pass counts from -1 again and adds no record twice.
    const InlineLocationDrawing second = draw(locations);
    // The tappable list was not cleared between the two draws. Appending blindly would leave eight
    // records here instead of four.
    EXPECT_EQ(recordIds(), (std::vector<std::int64_t>{-1, 7, -2, -3}));
    EXPECT_EQ(second.markerLayers.size(), 4u);
    ASSERT_TRUE(second.bounds.has_value());
}

TEST_F(InlineLocationPassTest, RecordsCarryTheTypeTheExtentTheGeometryAndTheAttributes) {
    // Both types carry an icon, but the second is inactive. A missing icon on the record of type 4
    // therefore shows that the type was ignored, not that it had none.
    types = {typeOf(3, "solidTree"), typeOf(4, "solidTree", std::nullopt, false)};
    const QString polygon = QStringLiteral(
        R"({"type":"MultiPolygon","coordinates":[[[[174.0,-41.0],[174.2,-41.0],[174.2,-41.3],[174.0,-41.0]]]]})");
    const JobLocationsModel locations = locationsOf({
        featureOf(polygon,
                  R"({"locationTypeID":3,"attributes":[)"
                  R"({"valueTypeDefinitionID":9,"valueTypeDefinitionName":"Owner","value":"Ann"},)"
                  R"({"valueTypeDefinitionID":8,"valueTypeDefinitionName":"Size","value":"4"}]})"),
        featureOf(pointAt(174.5, -41.5), R"({"locationTypeID":4})"),
        featureOf(pointAt(174.6, -41.6), "null"),
    });
    // The drawing itself is not needed here; the test looks at the records left in the tappable
    // list.
    draw(locations);
    const auto found = records();
    // Stops the test on a wrong count, since the three records are read by index below.
    ASSERT_EQ(found.size(), 3u);

    const LocationModel& typed = *found[0];
    EXPECT_TRUE(typed.isActive);
    EXPECT_EQ(typed.locationTypeId, 3);
    EXPECT_EQ(typed.locationTypeName, "Type 3");
    EXPECT_EQ(typed.icon, QStringLiteral("solidTree"));
    // The extent is taken over all positions of the ring: latitudes -41.0, -41.0, -41.3 and -41.0
    // give -41.3 to -41.0, and the longitudes give 174.0 to 174.2. The values are picked and not
    // calculated, so exact comparison works.
    EXPECT_EQ(typed.latMin, -41.3);
    EXPECT_EQ(typed.latMax, -41.0);
    EXPECT_EQ(typed.longMin, 174.0);
    EXPECT_EQ(typed.longMax, 174.2);
    // The record holds its geometry as text. It is parsed and compared as a geometry, because the
    // text is not the one that came in: the type is written in lower case, as the check after this
    // shows.
    const ApiGeometry read = ApiGeometry::fromJson(Json::parse(typed.geometry->toStdString()));
    EXPECT_EQ(read, locations.currentLocations->features[0].geometry);
    EXPECT_TRUE(typed.geometry->contains("\"multipolygon\""));
    ASSERT_EQ(typed.attributes.size(), 2u);
    // The feature's definition ids 9 and 8 are not carried over; every id on the pair is -1. The
    // display order is the position in the feature's own list, so Owner gets 0 and Size gets 1.
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& pair = typed.attributes[i];
        EXPECT_TRUE(pair.locationAttribute.isActive);
        EXPECT_EQ(pair.locationAttribute.valueTypeDefinitionId, -1);
        EXPECT_TRUE(pair.locationTypeAttribute.isActive);
        EXPECT_EQ(pair.locationTypeAttribute.type, "String");
        EXPECT_EQ(pair.locationTypeAttribute.displayOrder, std::int64_t(i));
        EXPECT_EQ(pair.locationTypeAttribute.id, -1);
        EXPECT_EQ(pair.locationTypeAttribute.locationTypeId, -1);
        EXPECT_EQ(pair.locationTypeAttribute.valueTypeDefinitionId, -1);
    }
    EXPECT_EQ(typed.attributes[0].locationTypeAttribute.name, "Owner");
    EXPECT_EQ(typed.attributes[1].locationAttribute.value, "4");

    // An inactive type is no type; the feature's type id stays on the record.
    EXPECT_EQ(found[1]->locationTypeName, "Location Data");
    EXPECT_EQ(found[1]->locationTypeId, 4);
    EXPECT_FALSE(found[1]->icon.has_value());
    // Without properties the record gets the same fallback name, but -1 as its type id, since
    // there is no id to keep.
    EXPECT_EQ(found[2]->locationTypeName, "Location Data");
    EXPECT_EQ(found[2]->locationTypeId, -1);
    EXPECT_TRUE(found[2]->attributes.empty());
}

// The look is asked for directly, without drawing. The icon name is matched to a catalogue title
// regardless of case, and an empty name, an unknown one or one the faces cannot draw ends at the
// location dot.
TEST_F(InlineLocationPassTest, ThePinIsTheCatalogueEntryOfTheIconNameInAnyCase) {
    const struct {
        const char* icon;
        const char* title;
    } cases[] = {{"solidTree", "solidTree"},
                 {"SOLIDTREE", "solidTree"},
                 {"SoLiDtReE", "solidTree"},
                 // Taken as it stands: the entry of that very title, not the solid one...
                 {"star", "star"},
                 // ...unless the installed faces do not draw it (the free faces have no regular
                 // tree): the dot, not a placeholder.
                 {"tree", "solidLocationDot"},
                 {"", "solidLocationDot"},
                 {"noSuchIcon", "solidLocationDot"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.icon);
        // The type's id has to equal the id set on the properties below. Otherwise no type would
        // be found and the rows expecting a tree or a star would get the dot.
        const Types one{typeOf(3, row.icon)};
        CurrentLocationProperties properties;
        properties.locationTypeID = 3;
        const InlineLocationPass::Look look = InlineLocationPass::lookOf(&properties, one, {});
        // The title is read through this pointer, so the test must stop here if it is null.
        ASSERT_NE(look.pinIcon, nullptr);
        EXPECT_EQ(look.pinIcon->title(), QString::fromUtf8(row.title));
    }
    // No properties and no types at all still give a pin, so a caller gets something to draw for a
    // feature without data.
    const InlineLocationPass::Look none = InlineLocationPass::lookOf(nullptr, {}, {});
    ASSERT_NE(none.pinIcon, nullptr);
    EXPECT_EQ(none.pinIcon->title(), "solidLocationDot");
}

// A renderer's width, height and angle are used where it sets them; otherwise a marker is 42 × 42
// and not turned. The angle is handed on unconverted: 1.5708 goes in and comes out.
TEST_F(InlineLocationPassTest, TheRendererSetsSizeAndTurnOrTheDefaultsStand) {
    auto full = rendererOf(20);
    full->width = 40;
    full->height = 30;
    full->angle = 1.5708;
    auto bare = rendererOf(21);
    renderers = {full, bare};
    // Four ways to a renderer: 20 has all values, 21 exists but sets none, 99 is not in the list,
    // and the last type names none.
    types = {typeOf(1, "solidTree", 20), typeOf(2, "solidTree", 21), typeOf(3, "solidTree", 99),
             typeOf(4, "solidTree")};
    const struct {
        std::int64_t type;
        bool hasRenderer;
        double width, height, rotation;
    } cases[] = {{1, true, 40, 30, 1.5708},
                 {2, true, 42, 42, 0},
                 {3, false, 42, 42, 0},
                 {4, false, 42, 42, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.type);
        CurrentLocationProperties properties;
        properties.locationTypeID = row.type;
        const InlineLocationPass::Look look =
            InlineLocationPass::lookOf(&properties, types, renderers);
        // Types 2 and 3 end with the same size and rotation. This pointer is what tells a renderer
        // without values from one that was not found.
        EXPECT_EQ(look.renderer != nullptr, row.hasRenderer);
        EXPECT_EQ(look.width, row.width);
        EXPECT_EQ(look.height, row.height);
        EXPECT_EQ(look.rotation, row.rotation);
    }
    // The renderer list failed to load: the type's own look.
    CurrentLocationProperties properties;
    properties.locationTypeID = 1;
    EXPECT_EQ(InlineLocationPass::lookOf(&properties, types, {}).renderer, nullptr);
}

// Sizes are traced from the base size: selection multiplies it by 1.5, the pixel ratio enlarges
// pictures but not pins, and a picture's side is held at 512. Location 101 has no type, so it
// shows the default pin.
TEST_F(InlineLocationPassTest, MarkerSizesFollowTheRendererTheSelectionAndThePixelRatio) {
    auto sized = rendererOf(20);
    sized->width = 40;
    sized->height = 30;
    sized->angle = 1.5708;
    auto picture = rendererOf(21);
    picture->width = 40;
    picture->height = 40;
    picture->imageData = pngText();
    picture->imageName = QStringLiteral("red");
    auto huge = rendererOf(22);
    // At ratio 1.5 each side would be 600, which is above the limit, so 512 is expected even
    // without a selection.
    huge->width = 400;
    huge->height = 400;
    huge->imageData = pngText();
    huge->imageName = QStringLiteral("huge");
    renderers = {sized, picture, huge};
    types = {typeOf(1, "solidTree", 20), typeOf(2, "solidTree", 21), typeOf(3, "solidTree", 22)};
    // The ids run from 101 in the order of the features, because the loop finds a location's layer
    // by subtracting 101 from its id. A feature added in between must keep both in step.
    const JobLocationsModel locations = locationsOf({
        featureOf(pointAt(174.1, -41.1), R"({"locationID":101})"),
        featureOf(pointAt(174.2, -41.2), R"({"locationID":102,"locationTypeID":1})"),
        featureOf(pointAt(174.3, -41.3), R"({"locationID":103,"locationTypeID":2})"),
        featureOf(pointAt(174.4, -41.4), R"({"locationID":104,"locationTypeID":3})"),
    });
    // A pin of 42 becomes 63 when selected, and 40 × 30 becomes 60 × 45. The picture of 40 is 60
    // at ratio 1.5, and 60 × 1.5 = 90 when it is selected too.
    const struct {
        const char* name;
        std::optional<std::int64_t> selected;
        std::int64_t location;
        QSizeF size;
        double rotation;
    } cases[] = {
        {"a pin", std::nullopt, 101, {42, 42}, 0},
        {"a selected pin", 101, 101, {63, 63}, 0},
        {"a renderer's pin", std::nullopt, 102, {40, 30}, 1.5708},
        {"a selected renderer's pin", 102, 102, {60, 45}, 1.5708},
        {"a picture at ratio 1.5", std::nullopt, 103, {60, 60}, 0},
        {"a selected picture at ratio 1.5", 103, 103, {90, 90}, 0},
        {"a picture held at 512", std::nullopt, 104, {512, 512}, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // All rows use ratio 1.5, pins included; that the plain pin stays at 42 shows that the
        // ratio does not touch it.
        const InlineLocationDrawing drawing = draw(locations, row.selected, 1.5);
        ASSERT_EQ(drawing.markerLayers.size(), 4u);
        const mapview::Marker& marker =
            drawing.markerLayers[std::size_t(row.location - 101)].front();
        EXPECT_EQ(marker.size, row.size);
        EXPECT_EQ(marker.rotation, row.rotation);
        // The marker hangs from the middle of its lower edge, so the tip of a pin stays on the
        // location when selection makes it larger.
        EXPECT_EQ(marker.anchor, mapview::MarkerAnchor::BottomCenter);
        EXPECT_TRUE(marker.upright);
        EXPECT_NE(marker.look, nullptr);
    }
}

// A percent sign is not in the base64 alphabet, so the text cannot be decoded. The location then
// loses its marker altogether and does not fall back to the type's tree icon, while the next
// feature is drawn as usual.
TEST_F(InlineLocationPassTest, APictureThatIsNoBase64DrawsNoMarkerAndTheOthersStill) {
    auto broken = rendererOf(21);
    broken->imageData = QStringLiteral("%%% not base64 %%%");
    renderers = {broken};
    types = {typeOf(2, "solidTree", 21)};
    const InlineLocationDrawing drawing = draw(locationsOf({
        featureOf(pointAt(174.1, -41.1), R"({"locationTypeID":2})"),
        featureOf(pointAt(174.2, -41.2), "null"),
    }));
    ASSERT_EQ(drawing.markerLayers.size(), 1u);
    // The latitude tells which feature the one remaining layer belongs to: the second.
    EXPECT_EQ(drawing.markerLayers[0].front().position.latitude, -41.2);
    // The location without a marker still has its record, so the number of records and the number
    // of marker layers may differ.
    EXPECT_EQ(records().size(), 2u);
}

// The layer belongs to the location and not to the point: three positions give one layer with
// three markers, in the order of the coordinates.
TEST_F(InlineLocationPassTest, AMultipointGivesOneMarkerPerPointInOneLayer) {
    const InlineLocationDrawing drawing = draw(locationsOf({featureOf(
        R"({"type":"MultiPoint","coordinates":[[174.1,-41.1],[174.2,-41.2],[174.3,-41.3]]})",
        "null")}));
    ASSERT_EQ(drawing.markerLayers.size(), 1u);
    ASSERT_EQ(drawing.markerLayers[0].size(), 3u);
    EXPECT_EQ(drawing.markerLayers[0][2].position.longitude, 174.3);
    EXPECT_EQ(drawing.markerLayers[0][0].look, drawing.markerLayers[0][1].look)
        << "the points of one location share the type's pin";
}

// Lies within the outer ring of the polygon below, so where both are drawn the line does not widen
// the bounds.
const QString kLine = QStringLiteral(
    R"({"type":"LineString","coordinates":[[174.0,-41.0],[174.1,-41.1],[174.2,-41.0]]})");
// Two closed rings, each repeating its first position at the end: an outer square of five
// positions and a triangular hole of four.
const QString kHoledPolygon = QStringLiteral(
    R"({"type":"Polygon","coordinates":[[[174.0,-41.0],[174.4,-41.0],[174.4,-41.4],[174.0,-41.4],[174.0,-41.0]],)"
    R"([[174.1,-41.1],[174.2,-41.1],[174.2,-41.2],[174.1,-41.1]]]})");

// The outline width is the renderer's, or 1 without one, and doubles for the selected location: 3
// becomes 6 and 1 becomes 2. The word dotted counts in any case; another style, or none, gives a
// solid line.
TEST_F(InlineLocationPassTest, OutlinesTakeTheRendererElseTheTypeAndDoubleWhenSelected) {
    const struct {
        const char* name;
        std::optional<QString> outlineStyle;
        std::optional<qint64> outlineWidth;
        bool withRenderer;
        bool selected;
        mapview::StrokePattern pattern;
        double width;
    } cases[] = {
        {"dotted", QStringLiteral("dotted"), 3, true, false, mapview::StrokePattern::Dotted, 3},
        {"DOTTED", QStringLiteral("DOTTED"), 3, true, true, mapview::StrokePattern::Dotted, 6},
        {"dashed is solid", QStringLiteral("dashed"), std::nullopt, true, false,
         mapview::StrokePattern::Solid, 1},
        {"no style", std::nullopt, std::nullopt, true, true, mapview::StrokePattern::Solid, 2},
        {"no renderer", std::nullopt, std::nullopt, false, false, mapview::StrokePattern::Solid, 1},
        {"no renderer, selected", std::nullopt, std::nullopt, false, true,
         mapview::StrokePattern::Solid, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto renderer = rendererOf(20);
        renderer->outlineStyle = row.outlineStyle;
        renderer->outlineWidth = row.outlineWidth;
        renderer->colour = QStringLiteral("#FF0000");
        renderers = {renderer};
        // The renderer is in the list for every row. Whether the type names it decides if it
        // applies, so the rows without a renderer also show that one nobody refers to has no
        // effect.
        types = {typeOf(1, "solidTree",
                        row.withRenderer ? std::optional<std::int64_t>(20) : std::nullopt)};
        // The ids 1 and 2 return in every row with other types and renderers, so the records of
        // the row before are dropped first.
        tappable.clear();
        const InlineLocationDrawing drawing =
            draw(locationsOf({featureOf(kLine, R"({"locationID":1,"locationTypeID":1})"),
                              featureOf(kHoledPolygon, R"({"locationID":2,"locationTypeID":1})")}),
                 row.selected ? std::optional<std::int64_t>(1) : std::nullopt);
        ASSERT_EQ(drawing.lineLayers.size(), 1u);
        for (const mapview::Polyline& line : drawing.lineLayers[0]) {
            EXPECT_EQ(line.style.pattern, row.pattern);
            EXPECT_EQ(line.style.borderWidth, row.width);
            // The line's own width stays 1 in all rows; the renderer's outline width and the
            // doubling go to its border.
            EXPECT_EQ(line.style.width, 1);
            EXPECT_EQ(line.style.color, row.withRenderer ? QColor(0xFF, 0, 0) : QColor(0, 0xFF, 0));
            // Without an outline colour the type's colour.
            EXPECT_EQ(line.style.borderColor, QColor(0, 0xFF, 0));
        }
        ASSERT_EQ(drawing.polygonLayers.size(), 1u);
        const mapview::Polygon& polygon = drawing.polygonLayers[0].front();
        EXPECT_EQ(polygon.borderPattern, row.pattern);
        // Location 1, the line, is the selected one, never the polygon with id 2. The row's width
        // is already doubled for the line, so it is halved again here: 6 gives 3 and 2 gives 1.
        EXPECT_EQ(polygon.borderWidth, row.selected ? row.width / 2 : row.width)
            << "only the selected location is emphasised";
    }
}

// A polygon is filled when its renderer's style is solid, in any case, or when it is selected. An
// opacity from 0 to 1 is scaled to 255, so 0.4 gives 102. One above 1 is not cut to 1 but replaced
// by 127, as is a missing one, while one below 0 gives 0.
TEST_F(InlineLocationPassTest, PolygonsFillForSolidOrSelectedWithTheOpacityRule) {
    const struct {
        const char* name;
        std::optional<QString> style;
        std::optional<double> opacity;
        bool selected;
        // Empty means no fill at all, which differs from a fill with alpha 0: the row with the
        // opacity below 0 expects a fill that is present but fully transparent.
        std::optional<int> alpha;
    } cases[] = {
        {"solid 0.4", QStringLiteral("solid"), 0.4, false, 102},
        {"SoLiD 1", QStringLiteral("SoLiD"), 1.0, false, 255},
        {"solid 1.5", QStringLiteral("solid"), 1.5, false, 127},
        {"solid without opacity", QStringLiteral("solid"), std::nullopt, false, 127},
        {"solid below 0", QStringLiteral("solid"), -0.2, false, 0},
        {"hollow", QStringLiteral("hollow"), 0.4, false, std::nullopt},
        {"hollow but selected", QStringLiteral("hollow"), 0.4, true, 102},
        {"no style", std::nullopt, std::nullopt, false, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto renderer = rendererOf(20);
        renderer->style = row.style;
        renderer->opacity = row.opacity;
        renderer->colour = QStringLiteral("#FF0000");
        renderers = {renderer};
        types = {typeOf(1, "solidTree", 20)};
        tappable.clear();
        const InlineLocationDrawing drawing =
            draw(locationsOf({featureOf(kHoledPolygon, R"({"locationID":2,"locationTypeID":1})")}),
                 row.selected ? std::optional<std::int64_t>(2) : std::nullopt);
        ASSERT_EQ(drawing.polygonLayers.size(), 1u);
        const mapview::Polygon& polygon = drawing.polygonLayers[0].front();
        // Compares presence both ways and stops on a mismatch, so the fill may be read below.
        ASSERT_EQ(polygon.fill.has_value(), row.alpha.has_value());
        if (row.alpha) {
            EXPECT_EQ(polygon.fill->alpha(), *row.alpha);
            // The rgb value leaves the alpha out, so the colour is compared apart from the opacity
            // checked just before.
            EXPECT_EQ(polygon.fill->rgb(), QColor(0xFF, 0, 0).rgb());
        }
    }
    // Selected without a renderer: the type's colour at 127.
    renderers.clear();
    // The type no longer names a renderer, so neither a style nor an opacity exists and the
    // selection alone causes the fill.
    types = {typeOf(1, "solidTree")};
    tappable.clear();
    const InlineLocationDrawing plain =
        draw(locationsOf({featureOf(kHoledPolygon, R"({"locationID":2,"locationTypeID":1})")}), 2);
    ASSERT_TRUE(plain.polygonLayers[0].front().fill.has_value());
    EXPECT_EQ(plain.polygonLayers[0].front().fill->alpha(), 127);
    EXPECT_EQ(plain.polygonLayers[0].front().fill->rgb(), QColor(0, 0xFF, 0).rgb());
}

TEST_F(InlineLocationPassTest, HolesAreDrawnAndTheBoundsTakeOuterRingsLinesAndMarkers) {
    const InlineLocationDrawing drawing = draw(locationsOf({
        featureOf(kHoledPolygon, "null"),
        featureOf(kLine, "null"),
        featureOf(pointAt(175.0, -40.5), "null"),
    }));
    ASSERT_EQ(drawing.polygonLayers.size(), 1u);
    const mapview::Polygon& polygon = drawing.polygonLayers[0].front();
    // The closing position of a ring is kept, so the square counts five and the triangle four.
    EXPECT_EQ(polygon.outer.size(), 5u);
    ASSERT_EQ(polygon.holes.size(), 1u);
    EXPECT_EQ(polygon.holes[0].size(), 4u);
    EXPECT_FALSE(polygon.fill.has_value());
    EXPECT_EQ(polygon.borderColor, QColor::fromRgba(0xFF2196F3)) << "blue without a type";
    ASSERT_TRUE(drawing.bounds.has_value());
    // South comes from the polygon's outer ring, north and east from the point at 175.0, -40.5,
    // and west from the ring and the line, which both start at 174.0.
    EXPECT_EQ(drawing.bounds->south(), -41.4);
    EXPECT_EQ(drawing.bounds->north(), -40.5);
    EXPECT_EQ(drawing.bounds->west(), 174.0);
    EXPECT_EQ(drawing.bounds->east(), 175.0);
    // One layer per location and kind.
    EXPECT_EQ(drawing.lineLayers.size(), 1u);
    EXPECT_EQ(drawing.markerLayers.size(), 1u);
}

// The unreadable feature is counted but gets no record and uses up no number: the point after it
// is still -1.
TEST_F(InlineLocationPassTest, AGeometryTheMapCannotReadIsLeftOutAndTheOthersDrawn) {
    const InlineLocationDrawing drawing = draw(locationsOf({
        featureOf(R"({"type":"GeometryCollection","coordinates":[]})", "null"),
        featureOf(pointAt(174.2, -41.2), "null"),
    }));
    EXPECT_EQ(drawing.unreadableGeometries, 1);
    EXPECT_EQ(drawing.markerLayers.size(), 1u);
    EXPECT_EQ(recordIds(), (std::vector<std::int64_t>{-1}));
}

// The bounds are absent and not an empty box, so a caller has to check for them before it moves
// the map.
TEST_F(InlineLocationPassTest, NoCurrentLocationsDrawNothing) {
    const JobLocationsModel none = JobLocationsModel::fromJson(Json::parse("{}"));
    const InlineLocationDrawing drawing = draw(none);
    EXPECT_TRUE(drawing.markerLayers.empty());
    EXPECT_FALSE(drawing.bounds.has_value());
    EXPECT_TRUE(tappable.empty());
    EXPECT_TRUE(InlineLocationPass::featureIds(none).empty());
}

}  // namespace
}  // namespace tarnwell::testing
