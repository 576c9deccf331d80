// The batches of the three location layers with manually answered renderer lookups: only the
// latest counts, a failed one keeps what was shown, rebuilds never draw twice, the user's choice
// hides a layer, each pair of renderer and symbol is asked once, and taps select and highlight.
#include <gtest/gtest.h>

#include "features/layer_selection/data/models/layer_selection_model.h"
#include "features/location_feature/location/presentation/location_line_layer.h"
#include "features/location_feature/location/presentation/location_marker_layer.h"
#include "features/location_feature/location/presentation/location_polygon_layer.h"
#include "location_layer_fakes.h"
#include "mapview/marker_layer.h"

namespace tarnwell::testing {
namespace {

// Shared by the rows, the locations and the type, so a lookup made for any of them can match a row
// built by rendererRow().
constexpr std::int64_t kRendererId = 7;
// Differs from the 1234 that toggleSomeLayer() uses, so those toggles cause rebuilds without
// naming the layer under test.
constexpr std::int64_t kLayerId = 9001;

const QString kFivePointLine = QStringLiteral(
    R"({"type":"LineString","coordinates":[[174.70,-41.20],[174.71,-41.21],[174.72,-41.20],)"
    R"([174.73,-41.21],[174.74,-41.20]]})");
const QString kTwoLines = QStringLiteral(
    R"({"type":"MultiLineString","coordinates":[[[174,-41],[175,-41],[175,-42]],[[174,-42],[175,-43]]]})");
// The outer ring repeats its first point at the end and the hole does not, so the polygon tests
// cover a closed and an unclosed ring.
const QString kSquareWithHole = QStringLiteral(
    R"({"type":"Polygon","coordinates":[[[174,-41],[175,-41],[175,-42],[174,-42],[174,-41]],)"
    R"([[174.4,-41.4],[174.6,-41.4],[174.6,-41.6],[174.4,-41.6]]]})");
const QString kThreePoints = QStringLiteral(
    R"({"type":"MultiPoint","coordinates":[[174.1,-41.1],[174.2,-41.2],[174.3,-41.3]]})");
const QString kPoint = QStringLiteral(R"({"type":"Point","coordinates":[174.5,-41.5]})");

// Leaves the outline colour unset and writes the colour without '#', as the expected values of the
// batch tests assume. A symbolId of none makes a row that only a lookup by renderer alone can
// find.
LocationExternalRendererModel rendererRow(std::optional<std::int64_t> symbolId, QString colour) {
    LocationExternalRendererModel row;
    row.externalRendererId = kRendererId;
    row.externalRendererSymbolId = symbolId;
    row.colour = std::move(colour);
    row.outlineWidth = 2;
    row.outlineStyle = QStringLiteral("Solid");
    return row;
}

// Works on a copy because locations are handed out as pointers to const. Setting the renderer id
// together with a symbol of none leads to a lookup by renderer alone.
std::shared_ptr<const MapLocationModel> withSymbol(std::shared_ptr<const MapLocationModel> location,
                                                   std::optional<std::int64_t> symbolId) {
    auto copy = std::make_shared<MapLocationModel>(*location);
    copy->externalRendererSymbolId = symbolId;
    copy->externalRendererId = kRendererId;
    return copy;
}

// Only the layer id and the selected flag vary between tests; the remaining arguments are fixed.
std::shared_ptr<const LayerSelectionModel> choice(std::int64_t layerId, bool selected) {
    return std::make_shared<const LayerSelectionModel>(std::nullopt, layerId,
                                                       QStringLiteral("Roads"), std::nullopt, 1, 1,
                                                       1, 12.0, selected, true);
}

class LocationLayerBatchesTest : public ::testing::Test {
protected:
    LocationLayerBatchesTest() {
        type->id = 1;
        type->geometryType = QStringLiteral("Line (Single)");
        // The tap test expects this colour back: opaque on the line's highlight border and at
        // alpha 102 in the polygon's highlight fill.
        type->defaultColour = QStringLiteral("#336699");
        type->externalRendererId = kRendererId;
    }

    // Each layer gets a context that shares the rig's holders, so several layers in one test react
    // to the same toggles and taps.
    std::unique_ptr<LocationLineLayer> lineLayer(MapLocations locations,
                                                 bool ignoreLayerSelection = false) {
        return std::make_unique<LocationLineLayer>(ignoreLayerSelection, kLayerId, type,
                                                   std::move(locations), rig.context());
    }
    // Replaces the whole list, so no earlier choice survives. A layer that already exists reads
    // the new choice at its next rebuild, which is why tests call toggleSomeLayer() afterwards.
    void chooseLayer(bool selected) {
        rig.viewModel->layerSelections =
            std::make_shared<LayerSelections>(LayerSelections{choice(kLayerId, selected)});
    }
    // A state of the visibility holder: every layer rebuilds.
    void toggleSomeLayer() { rig.visibility->toggleLayerVisibility(*choice(1234, true)); }

    // Layers are locals of the test bodies and are destroyed before this member, so the service
    // locator is reset only after they are gone.
    LocationLayerRig rig;
    std::shared_ptr<LocationTypeModel> type = std::make_shared<LocationTypeModel>();
};

TEST_F(LocationLayerBatchesTest, OnlyTheLatestBatchCountsWhenAnOlderOneEndsLater) {
    // Has to be set before the layer is built, because the constructor already starts the first
    // batch and its lookup.
    rig.shapeRows->holds = true;
    auto layer = lineLayer({withSymbol(mapLocation(1, kTwoLines), 3)});
    ASSERT_EQ(rig.shapeRows->calls.size(), 1u);
    rig.visibility->toggleLayerVisibility(*choice(1234, true));  // two states: two batches
    // Index 0 belongs to the first batch, 1 and 2 to the two states of the toggle. The releases
    // below depend on these positions, hence ASSERT.
    ASSERT_EQ(rig.shapeRows->calls.size(), 3u);

    // The newest batch is answered first, in red; the older ones follow in green and blue.
    rig.shapeRows->release(2, std::make_shared<const LocationExternalRendererModel>(
                                  rendererRow(3, QStringLiteral("FF0000"))));
    // Lets the newest batch finish before the older answers arrive. Without this turn of the event
    // loop all three would be pending together and the order under test would be lost.
    settleLayers();
    rig.shapeRows->release(0, std::make_shared<const LocationExternalRendererModel>(
                                  rendererRow(3, QStringLiteral("00FF00"))));
    rig.shapeRows->release(1, std::make_shared<const LocationExternalRendererModel>(
                                  rendererRow(3, QStringLiteral("0000FF"))));
    settleLayers();

    // The two superseded batches are not counted. If the last answer to arrive won, the count
    // would be higher and the lines would be blue.
    EXPECT_EQ(layer->completedBatches(), 1);
    ASSERT_EQ(layer->drawnLayer().polylines().size(), 2u);
    for (const auto& line : layer->drawnLayer().polylines()) {
        EXPECT_EQ(line.style.color.rgba(), 0xFFFF0000u);
    }
}

TEST_F(LocationLayerBatchesTest, AFailedBatchKeepsWhatTheLayerShowed) {
    // The row has no symbol id and neither do the locations, so each lookup goes by renderer alone
    // and finds it.
    rig.shapeRows->rows = {rendererRow(std::nullopt, QStringLiteral("FF0000"))};
    auto layer = lineLayer({withSymbol(mapLocation(1, kFivePointLine), std::nullopt),
                            withSymbol(mapLocation(2, kTwoLines), std::nullopt)});
    settleLayers();
    // Four segments of the five-point line plus the two members of the multi-line string.
    ASSERT_EQ(layer->drawnLayer().polylines().size(), 6u);

    // A renderer list that cannot be read.
    rig.shapeRows->fails = true;
    toggleSomeLayer();
    settleLayers();
    EXPECT_EQ(layer->drawnLayer().polylines().size(), 6u);
    // The failed batches are not counted as completed, so the count stays at that of the first
    // one.
    EXPECT_EQ(layer->completedBatches(), 1);

    // One location of unreadable geometry keeps a new layer empty, whatever the others are.
    rig.shapeRows->fails = false;
    // Three ways to be unreadable: no JSON at all, JSON that is not an object, and a known type
    // whose coordinates are not an array.
    const QString unreadable[] = {QStringLiteral("not json"), QStringLiteral("[1,2]"),
                                  QStringLiteral(R"({"type":"LineString","coordinates":"x"})")};
    for (const QString& geometry : unreadable) {
        // The first location is readable on purpose: the layer draws a batch whole or not at all,
        // so even its four lines must be missing.
        auto fresh = lineLayer({withSymbol(mapLocation(1, kFivePointLine), std::nullopt),
                                withSymbol(mapLocation(2, geometry), std::nullopt)});
        settleLayers();
        EXPECT_TRUE(fresh->drawnLayer().polylines().empty()) << geometry.toStdString();
        EXPECT_EQ(fresh->completedBatches(), 0);
    }
    // mapLocation() returns a pointer to const, so the geometry is removed from a copy.
    auto noGeometry = std::make_shared<MapLocationModel>(*mapLocation(3, kPoint));
    noGeometry->geometry.reset();
    auto markers = std::make_unique<LocationMarkerLayer>(
        false, kLayerId, MapLocations{mapLocation(1, kPoint), noGeometry}, rig.context());
    settleLayers();
    // The readable point before it is not drawn either, so markers follow the same all-or-nothing
    // rule as lines.
    EXPECT_TRUE(markers->markerLayer().markers().empty());
}

TEST_F(LocationLayerBatchesTest, RebuildsNeverDrawAShapeTwice) {
    auto lines = lineLayer({mapLocation(1, kFivePointLine), mapLocation(2, kTwoLines)});
    auto polygons = std::make_unique<LocationPolygonLayer>(
        false, kLayerId, type, MapLocations{mapLocation(3, kSquareWithHole)}, rig.context());
    auto markers = std::make_unique<LocationMarkerLayer>(
        false, kLayerId, MapLocations{mapLocation(4, kThreePoints), mapLocation(5, kPoint)},
        rig.context());
    // Each toggle starts two batches, so the lines are built nine times in all. If a batch added
    // to the earlier ones instead of replacing them, 54 polylines would pile up instead of 6.
    for (int toggle = 0; toggle < 4; ++toggle) {
        toggleSomeLayer();
        settleLayers();
    }
    // A five-point line string is four polylines, a multi-line string of two members two.
    EXPECT_EQ(lines->drawnLayer().polylines().size(), 6u);
    EXPECT_EQ(polygons->drawnLayer().polygons().size(), 1u);
    EXPECT_EQ(polygons->drawnLayer().polygons()[0].holes.size(), 1u);
    // Three from the multi-point and one from the point.
    EXPECT_EQ(markers->markerLayer().markers().size(), 4u);
    // The first batch plus four toggles of two states each: 1 + 4 * 2 = 9.
    EXPECT_EQ(markers->completedBatches(), 9);
}

TEST_F(LocationLayerBatchesTest, TheUsersChoiceHidesALayerUnlessItIsIgnored) {
    struct Case {
        const char* what;
        // None means that the view model's list holds no entry for the layer, which counts as
        // shown.
        std::optional<bool> selected;
        bool ignore;
        bool hidden;
    };
    const Case cases[] = {{"switched off", false, false, true},
                          {"switched off, ignored", false, true, false},
                          {"switched on", true, false, false},
                          {"no choice of the layer", std::nullopt, false, false}};
    for (const Case& item : cases) {
        // Starts each row from an empty list, so that the choice of the row before does not leak
        // into one that makes none.
        rig.viewModel->layerSelections = std::make_shared<LayerSelections>();
        if (item.selected) {
            chooseLayer(*item.selected);
        }
        auto layer = lineLayer({mapLocation(1, kFivePointLine)}, item.ignore);
        settleLayers();
        EXPECT_EQ(layer->isHidden(), item.hidden) << item.what;
        // A hidden layer completes no batch, not even its first.
        EXPECT_EQ(layer->completedBatches(), item.hidden ? 0 : 1) << item.what;
    }

    // Switched off later: the next rebuild hides what the layer drew, and on again shows it.
    rig.viewModel->layerSelections = std::make_shared<LayerSelections>();
    auto layer = lineLayer({mapLocation(1, kFivePointLine)});
    settleLayers();
    chooseLayer(false);
    toggleSomeLayer();
    // Checked without settleLayers(): hiding takes effect during the toggle itself and does not
    // wait for a batch.
    EXPECT_TRUE(layer->isHidden());
    QImage canvas(200, 200, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the white that is checked later has to be put there
    // first.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // The camera is centred on latitude -41.2 and longitude 174.72, the third vertex of
    // kFivePointLine. That vertex falls on pixel (100, 100), the middle of the canvas, so a layer
    // that still drew would colour the pixel checked below.
    layer->paint(painter, mapview::MapCamera({-41.2, 174.72}, 12, 0, QSizeF(200, 200)));
    painter.end();
    EXPECT_EQ(canvas.pixelColor(100, 100), QColor(Qt::white));
    chooseLayer(true);
    toggleSomeLayer();
    // Showing again is immediate too, with no wait for the new batch.
    EXPECT_FALSE(layer->isHidden());
}

TEST_F(LocationLayerBatchesTest, EachPairOfRendererAndSymbolIsAskedOncePerBatch) {
    // The renderer's first row, which a lookup by renderer alone finds, is green.
    rig.shapeRows->rows = {rendererRow(std::nullopt, QStringLiteral("00FF00")),
                           rendererRow(1, QStringLiteral("FF0000"))};
    MapLocations locations;
    // Twelve locations share three pairs of renderer and symbol, four locations to each pair.
    // Asking for each location separately would take 16 calls, since symbol 2 needs two.
    for (std::int64_t id = 1; id <= 12; ++id) {
        // Symbols 1 and 2 and none, in turn; symbol 2 has no row of its own.
        const std::optional<std::int64_t> symbol =
            id % 3 == 0 ? std::nullopt : std::optional<std::int64_t>(id % 3);
        locations.push_back(withSymbol(mapLocation(id, kFivePointLine), symbol));
    }
    auto layer = lineLayer(locations);
    settleLayers();
    // (7, 1) by symbol; (7, 2) by symbol, then by renderer; (7, none) by renderer.
    EXPECT_EQ(rig.shapeRows->calls.size(), 4u);
    ASSERT_EQ(layer->shapes().size(), 12u);
    for (std::size_t index = 0; index < 12; ++index) {
        // Index 0 is id 1, so every third index from 0 has symbol 1 and is red. Symbol 2 falls
        // back to the renderer's first row and is green, like the locations without a symbol.
        const QRgb wanted = index % 3 == 0 ? 0xFFFF0000u : 0xFF00FF00u;
        EXPECT_EQ(layer->shapes()[index][0].color.rgba(), wanted) << index;
    }
    toggleSomeLayer();
    settleLayers();
    // Answers are not kept between batches: the toggle starts two, each asking 4 times, so 4 + 2 *
    // 4 = 12.
    EXPECT_EQ(rig.shapeRows->calls.size(), 12u);
}

TEST_F(LocationLayerBatchesTest, TapsHighlightTheirLinesAndPolygonsAndEnlargeTheirMarkersFirst) {
    auto lines = lineLayer({mapLocation(1, kTwoLines), mapLocation(2, kFivePointLine)});
    auto polygons = std::make_unique<LocationPolygonLayer>(
        false, kLayerId, type, MapLocations{mapLocation(1, kSquareWithHole)}, rig.context());
    // The location that will be tapped comes second, so its markers can only end up in front if
    // the layer reorders them.
    auto markers = std::make_unique<LocationMarkerLayer>(
        false, kLayerId, MapLocations{mapLocation(2, kPoint), mapLocation(1, kThreePoints)},
        rig.context());
    settleLayers();
    EXPECT_TRUE(lines->highlightLayer().polylines().empty());

    // A newly made location with the same id, so the layers must match by id and not by pointer.
    rig.taps->emphasizeLocation(mapLocation(1, kTwoLines));
    ASSERT_EQ(lines->highlightLayer().polylines().size(), 2u);
    // The default style's border of 2, half as wide again, in the line's colour.
    EXPECT_EQ(lines->highlightLayer().polylines()[0].style.borderWidth, 3.0);
    EXPECT_EQ(lines->highlightLayer().polylines()[0].style.borderColor.rgba(), 0xFF336699u);
    ASSERT_EQ(polygons->highlightLayer().polygons().size(), 1u);
    // The fill is the type's colour at 40 percent: 0.4 * 255 = 102.
    EXPECT_EQ(polygons->highlightLayer().polygons()[0].fill->rgba(), qRgba(0x33, 0x66, 0x99, 102));
    EXPECT_EQ(polygons->highlightLayer().polygons()[0].holes.size(), 1u);

    // A reference into the layer, read only until the next tap; the checks after that fetch the
    // list again.
    const auto& shown = markers->markerLayer().markers();
    ASSERT_EQ(shown.size(), 4u);
    for (int index = 0; index < 3; ++index) {
        // The selected markers grow by half: 42 * 1.5 = 63. The three of the multi-point all
        // belong to location 1 and grow together.
        EXPECT_EQ(shown[index].size, QSizeF(63, 63)) << index;
        EXPECT_EQ(shown[index].anchor, mapview::MarkerAnchor::BottomCenter);
        EXPECT_TRUE(shown[index].upright);
    }
    EXPECT_EQ(shown[3].size, QSizeF(42, 42));
    // LatLng takes the latitude first, while GeoJSON gives the longitude first, so [174.5,-41.5]
    // appears swapped.
    EXPECT_EQ(shown[3].position, (mapview::LatLng{-41.5, 174.5}));

    // A selection of none of this layer's locations, then a cleared one: nothing highlighted.
    rig.taps->emphasizeLocation(mapLocation(99, kPoint));
    EXPECT_TRUE(lines->highlightLayer().polylines().empty());
    // With no location of this layer selected, all markers are back at their plain size, so it
    // does not matter which one comes first.
    EXPECT_EQ(markers->markerLayer().markers()[0].size, QSizeF(42, 42));
    rig.taps->clearLocationSelection();
    EXPECT_TRUE(polygons->highlightLayer().polygons().empty());
}

TEST_F(LocationLayerBatchesTest, PictureMarkersAreLaidOutInLogicalPixelsAtAnyPixelRatio) {
    LocationExternalRendererModel picture;
    picture.externalRendererId = kRendererId;
    picture.width = 20;
    picture.height = 20;
    picture.imageData = QStringLiteral(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5Erk"
        "Jggg==");
    picture.imageName = QStringLiteral("dot");
    // Marker layers ask markerRows, not the shapeRows that the line tests fill.
    rig.markerRows->rows = {picture};
    auto markers = std::make_unique<LocationMarkerLayer>(
        false, kLayerId, MapLocations{withSymbol(mapLocation(1, kPoint), std::nullopt)},
        rig.context(2.0));
    settleLayers();
    ASSERT_EQ(markers->markers().size(), 1u);
    // The marker's box stays at the 20 by 20 of the row, whatever the ratio.
    EXPECT_EQ(markers->markerLayer().markers()[0].size, QSizeF(20, 20));
    // The child is sized in device pixels: 20 * 2.0 = 40.
    EXPECT_EQ(markers->markers()[0].child->size(), 40.0);
    EXPECT_EQ(markers->completedBatches(), 1);
    // A new ratio rebuilds; the same one does not.
    markers->devicePixelRatioChanged(2.0);
    // The layer was built at 2.0, so this is the first real change, and it raises the count from 1
    // to 2.
    markers->devicePixelRatioChanged(1.0);
    settleLayers();
    EXPECT_EQ(markers->completedBatches(), 2);

    rig.taps->emphasizeLocation(mapLocation(1, kPoint));
    // Pictures grow by the same half as icons: 20 * 1.5 = 30.
    EXPECT_EQ(markers->markerLayer().markers()[0].size, QSizeF(30, 30));
}

}  // namespace
}  // namespace tarnwell::testing
