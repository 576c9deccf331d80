// The geometry editor as a model: taps, marker input and long-press drags at a fixed camera
// of the real Web-Mercator projection, without a map widget.
#include "quillmere/src/custom_widgets/map/geometry_editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mapview/fixed_camera_projection.h"
#include "mapview/map_camera.h"
#include "quillmere/src/element_widgets/map_question/map_question_colors.h"

namespace quillmere {
namespace {

namespace mv = tarnwell::mapview;
using EditorPosition = GeometryEditor::Position;
using EditorVertices = GeometryEditor::VertexList;

// Wellington at zoom 15 in a phone-sized view.
const mv::MapCamera kEditorCamera({-41.29, 174.78}, 15.0, 0.0, QSizeF(400, 800));

// Shared set-up for the tests below. Editors made here hold a pointer to the fixture's projection
// and a callback that captures the fixture, so an editor must not outlive its test body. Pixel
// offsets become map positions through the same camera the projection is built from, so taps,
// expected vertices and hit tolerances agree.
class GeometryEditorTest : public ::testing::Test {
protected:
    // The colours are static state, so they are reset before each test. The shape drag test
    // compares a polygon's border with them and would otherwise depend on what ran earlier.
    void SetUp() override { MapQuestionColors::reset(); }

    // Builds an editor with shapes already stored. The lists are taken by value so that they can
    // be moved into the fields. Rings are passed open, without a repeated last vertex, because the
    // closing happens here.
    std::shared_ptr<GeometryEditor> make(GeometryType type, std::vector<EditorVertices> groups = {},
                                         std::vector<EditorVertices> lines = {},
                                         std::vector<EditorVertices> rings = {}) {
        GeometryEditor::Fields fields;
        fields.isPolygon = GeometryEditor::isPolygonMode(type);
        // Counts redraw requests instead of drawing. Editors made in the same test share this
        // counter, so a test sets it to zero just before the step it measures.
        fields.onChange = [this] {
            ++changes;
        };
        fields.firstPointMarkerSize = QSizeF(38, 38);
        fields.geometryType = type;
        // The editor gets a bare pointer to the fixture's member. Leaving it unset gives an editor
        // without a camera, which the last test builds by hand.
        fields.mapController = &projection;
        fields.pointGroups = std::move(groups);
        // The loop variable is a mutable reference because each line is moved out of the local
        // list.
        for (EditorVertices& line : lines) {
            fields.polylines.push_back(GeometryEditor::finishedLine(std::move(line)));
        }
        for (EditorVertices& ring : rings) {
            // Closing repeats the first vertex at the end, so a ring of four corners is stored
            // with five positions.
            fields.polygons.push_back(
                GeometryEditor::finishedPolygon(GeometryEditor::closed(std::move(ring))));
        }
        return GeometryEditor::create(std::move(fields));
    }

    // The position under a point of the view.
    EditorPosition at(QPointF offset) const { return kEditorCamera.positionFor(offset); }
    // Passes the pixel offset together with the position computed from it, so the two cannot
    // disagree. Tests that need an unusual position call onTap directly.
    void tap(GeometryEditor& editor, QPointF offset) const { editor.onTap(offset, at(offset)); }
    void tapAll(GeometryEditor& editor, std::initializer_list<QPointF> offsets) const {
        for (const QPointF offset : offsets) {
            tap(editor, offset);
        }
    }
    // A missing handler is reported as a failure and not called. The assertion returns only from
    // this helper, so the calling test carries on. The position may be left out for taps and long
    // presses, where the tests do not need one.
    static void fire(const mv::MarkerHandlers::Handler& handler, EditorPosition position = {}) {
        ASSERT_TRUE(handler);
        handler(mv::MarkerEvent{.position = position});
    }

    mv::FixedCameraProjection projection{kEditorCamera};
    int changes = 0;
};

// A triangle and a square of the view, well apart.
const QPointF kA(100, 100), kB(300, 100), kC(200, 250);
// The corners run in order around the square, so the closing edge goes from (100, 600) up to (100,
// 400), its left side.
const QPointF kSquare[] = {{100, 400}, {300, 400}, {300, 600}, {100, 600}};

// Runs three taps and at most one marker action per case, then compares three counts. Tapping the
// first vertex finishes the shape in the multi-line and multi-polygon modes only; in the single
// modes it leaves all three vertices under construction.
TEST_F(GeometryEditorTest, TapsOnTheMapAndOnVerticesDoWhatEachModeSays) {
    struct Case {
        GeometryType mode;
        // After taps on kA, kB, kC, then an action on a vertex marker.
        enum Action { none, tapFirst, tapOther, longPressOther } action;
        // Vertices still under construction after the action. Finishing a shape brings this to
        // zero, while a long press lowers it by one.
        std::size_t current;
        std::size_t finishedLines;
        std::size_t finishedPolygons;
    };
    // In point mode each tap replaces the last, so three taps leave one vertex and a long press
    // leaves none. In the multi-line mode a tap on the first marker turns 3, 0, 0 into 0, 1, 0,
    // while a tap on another vertex changes no count.
    const Case cases[] = {
        {GeometryType::point, Case::none, 1, 0, 0},
        {GeometryType::point, Case::tapFirst, 1, 0, 0},
        {GeometryType::point, Case::longPressOther, 0, 0, 0},
        {GeometryType::multipoint, Case::none, 3, 0, 0},
        {GeometryType::multipoint, Case::tapFirst, 3, 0, 0},
        {GeometryType::multipoint, Case::longPressOther, 2, 0, 0},
        {GeometryType::linestring, Case::none, 3, 0, 0},
        {GeometryType::linestring, Case::tapFirst, 3, 0, 0},
        {GeometryType::linestring, Case::tapOther, 3, 0, 0},
        {GeometryType::linestring, Case::longPressOther, 2, 0, 0},
        {GeometryType::multilinestring, Case::tapFirst, 0, 1, 0},
        {GeometryType::multilinestring, Case::tapOther, 3, 0, 0},
        {GeometryType::multilinestring, Case::longPressOther, 2, 0, 0},
        {GeometryType::polygon, Case::tapFirst, 3, 0, 0},
        {GeometryType::polygon, Case::longPressOther, 2, 0, 0},
        {GeometryType::multipolygon, Case::tapFirst, 0, 0, 1},
        {GeometryType::multipolygon, Case::tapOther, 3, 0, 0},
        {GeometryType::multipolygon, Case::longPressOther, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << enumName(c.mode).toStdString() << " action " << int(c.action));
        const auto editor = make(c.mode);
        tapAll(*editor, {kA, kB, kC});
        // Set to zero after the taps, so that the count checked below belongs to the marker action
        // alone.
        changes = 0;
        // The vertex markers come first and in vertex order, so a marker index below the vertex
        // count is also the vertex index. Midpoint markers follow them.
        std::vector<mv::Marker> markers = editor->edit();
        // Picks the second vertex where there is one: with three vertices the result is min(1, 2)
        // = 1, with the single point min(1, 0) = 0. This needs at least one vertex, since the
        // unsigned subtraction would wrap round on an empty list and yield index 1.
        const std::size_t other = std::min<std::size_t>(1, editor->currentPoints().size() - 1);
        switch (c.action) {
            case Case::none:
                break;
            case Case::tapFirst:
                fire(markers[0].handlers.onTap);
                break;
            case Case::tapOther:
                fire(markers[other].handlers.onTap);
                break;
            case Case::longPressOther:
                fire(markers[other].handlers.onLongPress);
                break;
        }
        EXPECT_EQ(editor->currentPoints().size(), c.current);
        EXPECT_EQ(editor->polylines().size(), c.finishedLines);
        EXPECT_EQ(editor->polygons().size(), c.finishedPolygons);
        // Every marker action redraws.
        EXPECT_EQ(changes, c.action == Case::none ? 0 : 1);
    }
    // The single point is the last tapped.
    const auto single = make(GeometryType::point);
    tapAll(*single, {kA, kB});
    EXPECT_EQ(single->currentPoints(), EditorVertices{at(kB)});
}

// The larger first marker goes with the modes in which tapping it finishes the shape. The single
// line mode, where such a tap finishes nothing, uses the ordinary vertex size for its first marker
// too.
TEST_F(GeometryEditorTest, TheFirstVertexOfMultiShapesHasTheHostsSizeAndTheOthersTheirOwn) {
    const auto lines = make(GeometryType::multilinestring);
    tapAll(*lines, {kA, kB, kC});
    const std::vector<mv::Marker> markers = lines->edit();
    // Three vertices and two midpoints; a polygon has a third, closing midpoint.
    ASSERT_EQ(markers.size(), 5u);
    EXPECT_EQ(markers[0].size, QSizeF(38, 38));
    EXPECT_EQ(markers[1].size, GeometryEditor::kPointMarkerSize);
    // Index 3 is the first midpoint, right after vertices 0 to 2.
    EXPECT_EQ(markers[3].size, GeometryEditor::kMidpointMarkerSize);
    EXPECT_EQ(markers[0].anchor, mv::MarkerAnchor::Center);
    const auto single = make(GeometryType::linestring);
    tapAll(*single, {kA, kB, kC});
    EXPECT_EQ(single->edit()[0].size, GeometryEditor::kPointMarkerSize);
    const auto polygon = make(GeometryType::multipolygon);
    tapAll(*polygon, {kA, kB, kC});
    // Three vertices and three midpoints, the third lying on the edge from the last vertex back to
    // the first.
    EXPECT_EQ(polygon->edit().size(), 6u);
}

// A tap near a finished line takes it back under construction, provided no vertex is there yet.
// Otherwise the tap just adds a vertex, even when it lands exactly on the line.
TEST_F(GeometryEditorTest, LinesReopenWithinTheToleranceOnlyWhenNothingIsUnderConstruction) {
    // A level line across the view; the tolerance is the map distance of 24 pixels both ways.
    const auto editor = make(GeometryType::multilinestring, {}, {{at({50, 300}), at({350, 300})}});
    // At this zoom the band reaches 40 pixels above and below a level line.
    tap(*editor, {200, 300 + 55});
    EXPECT_EQ(editor->polylines().size(), 1u) << "55 pixels below is beyond the corridor";
    // The missed tap is not lost: it starts a new shape, and that vertex is what blocks reopening
    // in the next step.
    EXPECT_EQ(editor->currentPoints().size(), 1u);
    // With a vertex under construction a tap on the line adds a vertex.
    tap(*editor, {200, 300});
    EXPECT_EQ(editor->polylines().size(), 1u);
    EXPECT_EQ(editor->currentPoints().size(), 2u);

    // A new editor is needed here, because the first one now has vertices under construction and
    // could not reopen its line.
    const auto fresh = make(GeometryType::multilinestring, {}, {{at({50, 300}), at({350, 300})}});
    tap(*fresh, {200, 300 + 20});
    EXPECT_TRUE(fresh->polylines().empty());
    // The line's own two vertices come back and the tap adds none of its own.
    EXPECT_EQ(fresh->currentPoints(), (EditorVertices{at({50, 300}), at({350, 300})}));
    EXPECT_TRUE(fresh->shapes().empty());
    // One entry for the starting state and one for the reopening, so that a reopening can be
    // undone.
    EXPECT_EQ(fresh->undoStack().size(), 2u);
}

// Polygons are hit by their interior instead of a corridor along the edges, with the same
// condition that nothing is under construction.
TEST_F(GeometryEditorTest, PolygonsReopenByTheInsideTestNeverWhileOneIsUnderConstruction) {
    EditorVertices square;
    for (const QPointF corner : kSquare) {
        square.push_back(at(corner));
    }
    const auto editor = make(GeometryType::multipolygon, {}, {}, {square});
    // The square spans 400 to 600 pixels in height, so 350 is above it. This tap places the vertex
    // that makes the next one, in the middle of the square, add a second vertex instead of
    // reopening.
    tap(*editor, {200, 350});
    EXPECT_EQ(editor->polygons().size(), 1u) << "outside the square";
    tap(*editor, {200, 500});
    EXPECT_EQ(editor->polygons().size(), 1u) << "a vertex is under construction";
    EXPECT_EQ(editor->currentPoints().size(), 2u);

    const auto fresh = make(GeometryType::multipolygon, {}, {}, {square});
    tap(*fresh, {200, 500});
    EXPECT_TRUE(fresh->polygons().empty());
    EXPECT_EQ(fresh->currentPoints(), square) << "the ring without its closing vertex";
    // Point modes never reopen.
    const auto points = make(GeometryType::multipoint, {square});
    // The tap falls exactly on a stored point, the square's first corner. The group stays as it is
    // and a separate vertex is started.
    tap(*points, {100, 400});
    EXPECT_EQ(points->pointGroups().size(), 1u);
    EXPECT_EQ(points->currentPoints().size(), 1u);
}

// Positions are latitude, then longitude, in degrees. The expected results fit a band swept by
// shifting the segment by (t, t) and by (-t, -t). Its width therefore depends on the segment's
// direction: widest where the shift crosses the segment, nil where it runs along it.
TEST_F(GeometryEditorTest, TheCorridorLiesAlongTheDiagonalInEveryDirection) {
    // The probes sit on either side of this value: 0.009 is within the band, 0.011 and 0.02 are
    // beyond it.
    const double t = 0.01;
    const EditorPosition origin{10.0, 20.0};
    struct Case {
        const char* direction;
        EditorPosition end;
        EditorPosition probe;
        bool near;
    };
    // In the north-east case the segment's middle is (10.05, 20.05) and the probe (10.051, 20.049)
    // is only 0.001 away on each axis, a tenth of the tolerance. It still misses, because the
    // shift runs parallel to the segment and the band collapses to a line.
    const Case cases[] = {
        // Across the diagonal the band is widest.
        {"north-west", {10.1, 19.9}, {10.05 + 0.009, 19.95 + 0.009}, true},
        {"south-east", {9.9, 20.1}, {9.95 - 0.009, 20.05 - 0.009}, true},
        {"north-west, beyond", {10.1, 19.9}, {10.05 + 0.011, 19.95 + 0.011}, false},
        // Along it the band has no width.
        {"north-east", {10.1, 20.1}, {10.051, 20.049}, false},
        {"south-west", {9.9, 19.9}, {9.951, 19.949}, false},
        // Level and upright segments: the band spans t on both sides.
        {"east", {10.0, 20.2}, {10.0 + 0.009, 20.1}, true},
        {"east, beyond", {10.0, 20.2}, {10.0 + 0.02, 20.1}, false},
        {"north", {10.2, 20.0}, {10.1, 20.0 - 0.009}, true},
        {"north, beyond", {10.2, 20.0}, {10.1, 20.0 - 0.02}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeometryEditor::isPointNearLine(c.probe, {origin, c.end}, t), c.near)
            << c.direction;
    }
    // A list with one position forms no segment, so even a probe on that very position is not
    // near.
    EXPECT_FALSE(GeometryEditor::isPointNearLine(origin, {origin}, t)) << "no segment";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Ordered comparisons with NaN are false, and the expected answer for such a position is
    // outside.
    EXPECT_FALSE(GeometryEditor::isPointInPolygon({nan, nan}, {{0, 0}, {0, 1}, {1, 1}}));
    // The ring may be passed with its first vertex repeated. This triangle covers positions whose
    // latitude is below their longitude, and 0.5 is below 0.6.
    EXPECT_TRUE(GeometryEditor::isPointInPolygon({0.5, 0.6}, {{0, 0}, {0, 1}, {1, 1}, {0, 0}}));
}

// A line needs two vertices and a polygon three. With fewer, finish leaves the vertices under
// construction but still adds a history entry, so the undo stack grows by one either way.
TEST_F(GeometryEditorTest, FinishNeedsEnoughVerticesPerModeAndAlwaysRecords) {
    struct Case {
        GeometryType mode;
        int taps;
        bool finishes;
    };
    const Case cases[] = {
        {GeometryType::multilinestring, 1, false}, {GeometryType::multilinestring, 2, true},
        {GeometryType::linestring, 1, false},      {GeometryType::polygon, 2, false},
        {GeometryType::polygon, 3, true},          {GeometryType::multipolygon, 3, true},
    };
    const QPointF taps[] = {kA, kB, kC};
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.mode).toStdString() + " " + std::to_string(c.taps));
        const auto editor = make(c.mode);
        for (int i = 0; i < c.taps; ++i) {
            tap(*editor, taps[i]);
        }
        // Read after the taps, since these add entries of their own.
        const std::size_t history = editor->undoStack().size();
        changes = 0;
        editor->finish();
        EXPECT_EQ(editor->undoStack().size(), history + 1);
        EXPECT_EQ(changes, 0) << "finish leaves the redraw to its caller";
        EXPECT_EQ(editor->currentPoints().empty(), c.finishes);
        // The two counts are added so that one expectation serves both lines and polygons.
        EXPECT_EQ(editor->polylines().size() + editor->polygons().size(), c.finishes ? 1u : 0u);
        // The two agree in these cases: a finished shape can be saved, and a line or polygon with
        // too few vertices cannot.
        EXPECT_EQ(editor->canSave(), c.finishes);
    }
    const auto polygon = make(GeometryType::polygon);
    tapAll(*polygon, {kA, kB, kC});
    polygon->finish();
    // The stored outline repeats its first vertex, three taps giving four positions, whereas
    // shapes() returns the ring open. Code that compares or copies rings has to know which form it
    // holds.
    EXPECT_EQ(polygon->polygons().front().outer, (EditorVertices{at(kA), at(kB), at(kC), at(kA)}));
    EXPECT_EQ(polygon->shapes(), (std::vector<EditorVertices>{{at(kA), at(kB), at(kC)}}));
    // Point modes keep what they placed under construction.
    const auto points = make(GeometryType::multipoint);
    tapAll(*points, {kA, kB});
    // In a point mode the vertices are copied into a group and not moved, so afterwards the same
    // two points are both in the group and under construction.
    points->finish();
    EXPECT_EQ(points->pointGroups(), (std::vector<EditorVertices>{{at(kA), at(kB)}}));
    EXPECT_EQ(points->currentPoints().size(), 2u);
}

// Saving needs something complete and no unfinished remainder: a finished line plus one loose
// vertex cannot be saved. Clearing needs only that some point or shape exists.
TEST_F(GeometryEditorTest, SavingAndClearingFollowTheModeAndAPartialShapeBlocksSaving) {
    struct Case {
        const char* what;
        GeometryType mode;
        // Stored shapes handed to the editor before any tap. The rings are open, because the
        // fixture closes them.
        std::vector<EditorVertices> groups, lines, rings;
        int taps;
        bool canSave;
        bool canClear;
    };
    const EditorVertices two{at(kA), at(kB)};
    const EditorVertices three{at(kA), at(kB), at(kC)};
    // The empty group shows that the two questions differ: the group's presence is enough for
    // saving, yet it holds no point to clear. In the unknown mode two vertices can be cleared but
    // never make the editor saveable.
    const Case cases[] = {
        {"point, nothing", GeometryType::point, {}, {}, {}, 0, false, false},
        {"point, tapped", GeometryType::point, {}, {}, {}, 1, true, true},
        {"point, stored", GeometryType::point, {{at(kA)}}, {}, {}, 0, true, true},
        {"multipoint, an empty group", GeometryType::multipoint, {{}}, {}, {}, 0, true, false},
        {"multipoint, nothing", GeometryType::multipoint, {}, {}, {}, 0, false, false},
        {"multiline, one vertex", GeometryType::multilinestring, {}, {}, {}, 1, false, true},
        {"multiline, finished and one vertex",
         GeometryType::multilinestring,
         {},
         {two},
         {},
         1,
         false,
         true},
        {"multiline, finished", GeometryType::multilinestring, {}, {two}, {}, 0, true, true},
        {"line, two vertices", GeometryType::linestring, {}, {}, {}, 2, true, true},
        {"multipolygon, finished and two vertices",
         GeometryType::multipolygon,
         {},
         {},
         {three},
         2,
         false,
         true},
        {"multipolygon, finished", GeometryType::multipolygon, {}, {}, {three}, 0, true, true},
        {"polygon, three vertices", GeometryType::polygon, {}, {}, {}, 3, true, true},
        {"unknown", GeometryType::unknown, {}, {}, {}, 2, false, true},
    };
    // These taps lie well below the stored shapes, which end at 250 pixels. A tap on a stored
    // shape would reopen it, and the case would no longer have a finished shape beside a partial
    // one.
    const QPointF far[] = {{50, 700}, {350, 700}, {200, 780}};
    for (const Case& c : cases) {
        const auto editor = make(c.mode, c.groups, c.lines, c.rings);
        for (int i = 0; i < c.taps; ++i) {
            tap(*editor, far[i]);
        }
        EXPECT_EQ(editor->canSave(), c.canSave) << c.what;
        EXPECT_EQ(editor->canClear(), c.canClear) << c.what;
    }
}

// The last entry of the undo stack is the state on show, and the first is the starting state,
// which undo never removes.
TEST_F(GeometryEditorTest, UndoAndRedoWalkTheHistoryAndANewActionEmptiesRedo) {
    const auto editor = make(GeometryType::multipolygon);
    EXPECT_FALSE(editor->undo()) << "the empty start stays";
    EXPECT_EQ(editor->undoStack().size(), 1u);
    // The history is now: empty, A, AB, ABC. Two undos lead to A and one redo returns to AB, from
    // where the next tap branches off.
    tapAll(*editor, {kA, kB, kC});
    ASSERT_TRUE(editor->undo());
    EXPECT_EQ(editor->currentPoints(), (EditorVertices{at(kA), at(kB)}));
    ASSERT_TRUE(editor->undo());
    EXPECT_TRUE(editor->canRedo());
    ASSERT_TRUE(editor->redo());
    EXPECT_EQ(editor->currentPoints(), (EditorVertices{at(kA), at(kB)}));
    // This adds a third vertex to AB and discards the undone ABC, so there is nothing left to
    // redo.
    tap(*editor, kSquare[0]);
    EXPECT_FALSE(editor->canRedo());
    EXPECT_FALSE(editor->redo());

    // A finished polygon comes back from its snapshot in the finished style.
    tap(*editor, kSquare[1]);
    editor->finish();
    editor->undo();
    editor->redo();
    ASSERT_EQ(editor->polygons().size(), 1u);
    EXPECT_EQ(editor->polygons().front().fill->alpha(), GeometryEditor::kFinishedFillAlpha);
    // The two vertices kept after the redo and two more taps make four, and the closing vertex
    // makes five.
    EXPECT_EQ(editor->polygons().front().outer.size(), 5u);

    // Undo after clear brings everything back.
    editor->clear();
    EXPECT_FALSE(editor->canClear());
    ASSERT_TRUE(editor->undo());
    EXPECT_EQ(editor->polygons().size(), 1u);
}

// Taps record the state after the change, a removal the state before it. With A, B, C placed,
// removing B records ABC a second time and then shows AC. Undo drops that duplicate and shows the
// earlier ABC; redo puts the duplicate back and shows ABC again, so AC cannot be reached by redo.
TEST_F(GeometryEditorTest, RemovalRecordsBeforeItChangesSoRedoShowsTheEarlierStateAgain) {
    const auto editor = make(GeometryType::multilinestring);
    tapAll(*editor, {kA, kB, kC});
    const EditorVertices before = editor->currentPoints();
    // The removed position is returned to the caller.
    EXPECT_EQ(editor->remove(1), at(kB));
    EXPECT_EQ(editor->currentPoints(), (EditorVertices{at(kA), at(kC)}));
    ASSERT_TRUE(editor->undo());
    EXPECT_EQ(editor->currentPoints(), before);
    ASSERT_TRUE(editor->redo());
    EXPECT_EQ(editor->currentPoints(), before) << "the snapshot was taken before the removal";

    // A long press on a point group takes the point out without a snapshot.
    const auto points = make(GeometryType::multipoint, {{at(kA), at(kB)}});
    const std::size_t history = points->undoStack().size();
    // Index 0 is the first point of the only group, so kB is left.
    fire(points->getMarkerLayerFromPoints()[0].handlers.onLongPress);
    EXPECT_EQ(points->pointGroups(), (std::vector<EditorVertices>{{at(kB)}}));
    EXPECT_EQ(points->undoStack().size(), history);
    // Removing a vertex leaves the point groups alone.
    tap(*points, kC);
    fire(points->edit()[0].handlers.onLongPress);
    EXPECT_TRUE(points->currentPoints().empty());
    EXPECT_EQ(points->pointGroups(), (std::vector<EditorVertices>{{at(kB)}}));
}

// A midpoint becomes a vertex through a start, update, end sequence. The start inserts without
// recording, updates move the new vertex and the end records once, so one undo step covers the
// whole drag.
TEST_F(GeometryEditorTest, DraggingMidpointsInsertsVerticesTheClosingEdgeAtTheEnd) {
    const auto editor = make(GeometryType::multipolygon);
    for (const QPointF corner : kSquare) {
        tap(*editor, corner);
    }
    std::vector<mv::Marker> markers = editor->edit();
    // Four vertices, three edge midpoints and the closing one.
    ASSERT_EQ(markers.size(), 8u);
    // Kept as a copy, since the marker list is replaced further down.
    const mv::Marker closing = markers.back();
    const EditorPosition last = at(kSquare[3]);
    const EditorPosition first = at(kSquare[0]);
    // The midpoint is halfway in degrees of latitude and longitude, measured from the last vertex
    // towards the first.
    const EditorPosition closingMidpoint{last.latitude + (first.latitude - last.latitude) / 2,
                                         last.longitude + (first.longitude - last.longitude) / 2};
    EXPECT_EQ(closing.position, closingMidpoint);
    const std::size_t history = editor->undoStack().size();
    closing.handlers.onDragStart(mv::MarkerEvent{.marker = closing});
    EXPECT_EQ(editor->undoStack().size(), history) << "no snapshot at the start";
    closing.handlers.onDragUpdate(mv::MarkerEvent{.position = at({50, 500})});
    closing.handlers.onDragEnd(mv::MarkerEvent{});
    ASSERT_EQ(editor->currentPoints().size(), 5u);
    // The new vertex goes after the last one, at index 4, because the dragged midpoint lies on the
    // edge that closes the ring.
    EXPECT_EQ(editor->currentPoints()[4], at({50, 500}));
    EXPECT_EQ(editor->undoStack().size(), history + 1);

    // An inner midpoint goes between its two vertices.
    markers = editor->edit();
    // There are now five vertices at indices 0 to 4, so index 5 is the midpoint between vertices 0
    // and 1, and dragging it inserts at index 1.
    markers[5].handlers.onDragStart(mv::MarkerEvent{.marker = markers[5]});
    markers[5].handlers.onDragUpdate(mv::MarkerEvent{.position = at({200, 380})});
    EXPECT_EQ(editor->currentPoints()[1], at({200, 380}));
    EXPECT_EQ(editor->currentPoints().size(), 6u);
    // A vertex drag moves that vertex.
    markers = editor->edit();
    // With six vertices index 2 is again a vertex marker: the square's second corner, pushed up by
    // the insertion before it. The start event carries no marker, as the handler already knows its
    // vertex.
    markers[2].handlers.onDragStart(mv::MarkerEvent{});
    markers[2].handlers.onDragUpdate(mv::MarkerEvent{.position = at({320, 380})});
    EXPECT_EQ(editor->currentPoints()[2], at({320, 380}));
}

// Stored points differ from vertices under construction: the editor changes them only when the
// drag ends, and it records first.
TEST_F(GeometryEditorTest, PointGroupsMoveAtTheDropAfterASnapshot) {
    const auto editor = make(GeometryType::multipoint, {{at(kA), at(kB)}});
    // This vertex is under construction and does not join the stored group, so index 1 of the
    // group's marker layer is still kB.
    tap(*editor, kSquare[0]);
    const mv::Marker second = editor->getMarkerLayerFromPoints()[1];
    EXPECT_FALSE(second.handlers.onDragUpdate) << "the layer moves the marker until the drop";
    const std::size_t history = editor->undoStack().size();
    second.handlers.onDragEnd(mv::MarkerEvent{.position = at(kC)});
    EXPECT_EQ(editor->pointGroups(), (std::vector<EditorVertices>{{at(kA), at(kC)}}));
    EXPECT_EQ(editor->undoStack().size(), history + 1);
    ASSERT_TRUE(editor->undo());
    EXPECT_EQ(editor->pointGroups(), (std::vector<EditorVertices>{{at(kA), at(kB)}}))
        << "the snapshot holds the groups before the drop";
}

// A switch returns another editor that takes over the history and the vertices under construction.
// Finished lines become point groups and groups become lines or polygons, if they have enough
// points for the new kind.
TEST_F(GeometryEditorTest, ModeSwitchesCarryTheHistoryAndTurnShapesIntoTheNewKind) {
    const auto lines = make(GeometryType::multilinestring);
    tapAll(*lines, {kA, kB});
    lines->finish();
    tap(*lines, kSquare[0]);
    lines->finish();  // one vertex: stays under construction
    // A copy, to be compared with the history of the editor returned by the switch.
    const std::vector<Snapshot> history = lines->undoStack();

    const auto points = lines->switchGeometryType(GeometryType::multipoint);
    EXPECT_EQ(points->undoStack(), history) << "no snapshot for the switch";
    EXPECT_EQ(points->pointGroups(), (std::vector<EditorVertices>{{at(kA), at(kB)}}));
    EXPECT_EQ(points->currentPoints(), EditorVertices{at(kSquare[0])});
    tap(*points, kSquare[1]);
    // Index 2 is the first marker after the two vertices.
    EXPECT_EQ(points->edit()[2].look, nullptr) << "point modes have no midpoint look";

    const auto back = points->switchGeometryType(GeometryType::multilinestring);
    ASSERT_EQ(back->polylines().size(), 1u);
    EXPECT_EQ(back->polylines().front().points, (EditorVertices{at(kA), at(kB)}));
    EXPECT_EQ(back->currentPoints(), (EditorVertices{at(kSquare[0]), at(kSquare[1])}));
    EXPECT_EQ(back->edit()[2].look, GeometryEditor::defaultMidpointMarker());
    // Switching to the current mode returns the same editor object, not an equal copy: shared
    // pointers compare by address.
    EXPECT_EQ(back->switchGeometryType(GeometryType::multilinestring), back);

    // A one-point group is dropped on the way back.
    const auto single = make(GeometryType::multipoint, {{at(kA)}, {at(kB), at(kC)}});
    const auto fromGroups = single->switchGeometryType(GeometryType::multilinestring);
    ASSERT_EQ(fromGroups->polylines().size(), 1u);
    EXPECT_EQ(fromGroups->polylines().front().points.size(), 2u);
    // Polygons come from the lists of three or more, closed.
    const auto polygons = single->switchGeometryType(GeometryType::multipolygon);
    EXPECT_TRUE(polygons->polygons().empty());
    EXPECT_TRUE(polygons->isPolygon());
}

// The switch must take its shapes from the state on show. Taking them from undone entries would
// bring the finished polygon back as a point group.
TEST_F(GeometryEditorTest, UndoToTheStartThenASwitchShowsNoShapes) {
    const auto editor = make(GeometryType::multipolygon);
    tapAll(*editor, {kA, kB, kC});
    editor->finish();
    // Undo returns false once only the starting state is left, which ends the loop after the
    // finish and the three taps are undone.
    while (editor->undo()) {
    }
    const auto points = editor->switchGeometryType(GeometryType::multipoint);
    EXPECT_TRUE(points->pointGroups().empty());
    EXPECT_TRUE(points->currentPoints().empty());
    // The redo entries travel with the switch, so the undone steps can be replayed in the new
    // editor.
    EXPECT_TRUE(points->redo());
}

// The gesture is start, any number of moves, then end. The start sets the anchor only if it hits
// the shape, moves without an anchor do nothing, and the end adds a history entry in both cases.
TEST_F(GeometryEditorTest, ALongPressDragMovesTheWholeShapeAndAMissStillRecordsAtRelease) {
    const auto editor = make(GeometryType::multipolygon);
    for (const QPointF corner : kSquare) {
        tap(*editor, corner);
    }
    const EditorVertices before = editor->currentPoints();
    const std::size_t history = editor->undoStack().size();
    // The middle of the square, hence inside the polygon under construction.
    editor->longPressStart({200, 500});
    ASSERT_TRUE(editor->dragAnchor());
    EXPECT_EQ(editor->moveablePolygons().front().borderColor, GeometryEditor::kDragAccent);
    editor->longPressMove({220, 480});
    editor->longPressMove({250, 450});
    // The expected shift is taken from the press to the last move. The intermediate move must not
    // add to it, so each step has to continue from where the previous one stopped.
    const EditorPosition shift{at({250, 450}).latitude - at({200, 500}).latitude,
                               at({250, 450}).longitude - at({200, 500}).longitude};
    for (std::size_t i = 0; i < before.size(); ++i) {
        // The steps add up in floating point, so the result is compared with a margin. A
        // difference of 1e-9 degrees of latitude is about a tenth of a millimetre on the ground.
        EXPECT_NEAR(editor->currentPoints()[i].latitude, before[i].latitude + shift.latitude, 1e-9);
        EXPECT_NEAR(editor->currentPoints()[i].longitude, before[i].longitude + shift.longitude,
                    1e-9);
    }
    editor->longPressEnd();
    EXPECT_FALSE(editor->dragAnchor());
    // One entry for the whole drag, however many moves it had.
    EXPECT_EQ(editor->undoStack().size(), history + 1);
    EXPECT_EQ(editor->moveablePolygons().front().borderColor, MapQuestionColors::borderColor());

    // Outside the square: no drag, but the release records all the same.
    const EditorVertices moved = editor->currentPoints();
    editor->longPressStart({20, 20});
    EXPECT_FALSE(editor->dragAnchor());
    editor->longPressMove({60, 60});
    editor->longPressEnd();
    EXPECT_EQ(editor->currentPoints(), moved);
    EXPECT_EQ(editor->undoStack().size(), history + 2);

    // A line is hit within its tolerance.
    const auto line = make(GeometryType::multilinestring);
    tapAll(*line, {{50, 300}, {350, 300}});
    // Ten pixels below the line, well within the corridor.
    line->longPressStart({200, 310});
    EXPECT_TRUE(line->dragAnchor());
}

// The return value says whether the editor used the event. The long-press kinds sent here are used
// for a line, whereas a tap is left to other handling.
TEST_F(GeometryEditorTest, TheMapsLongPressEventsDriveTheShapeDragExceptInPointModes) {
    const auto editor = make(GeometryType::multilinestring);
    tapAll(*editor, {{50, 300}, {350, 300}});
    const std::size_t history = editor->undoStack().size();
    const auto event = [](mv::MapEventKind kind, QPointF point) {
        return mv::MapEvent{.kind = kind, .screenPoint = point};
    };
    EXPECT_TRUE(editor->handleShapeGesture(event(mv::MapEventKind::LongPress, {200, 300})));
    EXPECT_TRUE(editor->handleShapeGesture(event(mv::MapEventKind::LongPressDragStep, {200, 400})));
    EXPECT_TRUE(editor->handleShapeGesture(event(mv::MapEventKind::LongPressDragEnd, {200, 400})));
    EXPECT_FALSE(editor->handleShapeGesture(event(mv::MapEventKind::Tap, {200, 400})));
    // The line was pressed at height 300 and released at 400 with the same horizontal offset, so
    // its left end moves from (50, 300) to (50, 400).
    EXPECT_NEAR(editor->currentPoints()[0].latitude, at({50, 400}).latitude, 1e-9);
    EXPECT_EQ(editor->undoStack().size(), history + 1);

    const auto points = make(GeometryType::multipoint);
    // Turned down before anything is recorded: the history keeps only its starting entry, although
    // a release without a hit would add one in the shape modes.
    EXPECT_FALSE(points->handleShapeGesture(event(mv::MapEventKind::LongPressEnd, {200, 300})));
    EXPECT_EQ(points->undoStack().size(), 1u);
}

TEST_F(GeometryEditorTest, TapsBeyondTheAntiMeridianGiveValidLongitudes) {
    const auto editor = make(GeometryType::multipoint);
    editor->onTap({10, 10}, {-41.0, 181.5});
    editor->onTap({10, 10}, {-41.0, -190.0});
    EXPECT_EQ(editor->currentPoints(), (EditorVertices{{-41.0, -178.5}, {-41.0, 170.0}}));
    // Without a camera the tolerance is nil and lines are never reopened.
    GeometryEditor::Fields fields;
    fields.geometryType = GeometryType::multilinestring;
    fields.polylines = {GeometryEditor::finishedLine({at({50, 300}), at({350, 300})})};
    const auto blind = GeometryEditor::create(std::move(fields));
    // The tap is exactly on the line, so only the missing camera keeps it from being reopened.
    blind->onTap({200, 300}, at({200, 300}));
    EXPECT_EQ(blind->polylines().size(), 1u);
}

}  // namespace
}  // namespace quillmere
