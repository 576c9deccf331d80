/*
 * Turns taps, marker drags and long presses into edits of two stores: currentPoints_, the shape
 * being drawn, and the finished point groups, lines and polygons, with shapes_ holding plain
 * vertex lists of finished shapes. Snapshots hold only shapes_ and currentPoints_, so undo and
 * redo rebuild the styled shapes from them for the present geometry type. Marker handlers capture
 * vertex indices, so the host needs fresh markers once vertices are added or removed. A change of
 * geometry type builds a new editor that takes over the history. Finished polygons are stored
 * closed, while shapes_ and currentPoints_ are kept open.
 */
#include "quillmere/src/custom_widgets/map/geometry_editor.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "mapview/marker_layer.h"
#include "mapview/polygon_layer.h"
#include "mapview/polyline_layer.h"
#include "quillmere/src/element_widgets/map_question/map_question_colors.h"

namespace quillmere {

namespace mv = tarnwell::mapview;

namespace {

constexpr double kGeometryEditorMidpointOpacity = 0.7;

// Longitude 190 becomes -170, as the remainder is taken to the nearest multiple of 360; 180 and
// -180 stay as they are. Numbers that are not finite pass through unchanged, and latitude is not
// touched.
GeometryEditor::Position wrappedPosition(GeometryEditor::Position position) {
    if (std::isfinite(position.longitude)
        && (position.longitude < -180.0 || position.longitude > 180.0)) {
        position.longitude = std::remainder(position.longitude, 360.0);
    }
    return position;
}

GeometryEditor::Position midpointOf(GeometryEditor::Position a, GeometryEditor::Position b) {
    return {a.latitude + (b.latitude - a.latitude) / 2.0,
            a.longitude + (b.longitude - a.longitude) / 2.0};
}

}  // namespace

// switchGeometryType may return shared_from_this(), which throws std::bad_weak_ptr when no
// shared_ptr owns the editor, so editors are made here rather than on the stack.
std::shared_ptr<GeometryEditor> GeometryEditor::create(Fields fields) {
    return std::make_shared<GeometryEditor>(std::move(fields));
}

// The history starts with one empty snapshot, which is the state that undoing the first recorded
// action returns to. Shapes passed in through the fields are not recorded as an action.
GeometryEditor::GeometryEditor(Fields fields)
    : isPolygon_(fields.isPolygon),
      onChange_(std::move(fields.onChange)),
      firstPointMarker_(std::move(fields.firstPointMarker)),
      firstPointMarkerSize_(fields.firstPointMarkerSize),
      geometryType_(fields.geometryType),
      midpointMarker_(std::move(fields.midpointMarker)),
      mapController_(fields.mapController),
      pointMarker_(std::move(fields.pointMarker)),
      pointGroups_(std::move(fields.pointGroups)),
      polylines_(std::move(fields.polylines)),
      polygons_(std::move(fields.polygons)),
      undoStack_{Snapshot{}} {
    for (const VertexList& group : pointGroups_) {
        shapes_.push_back(group);
    }
    for (const mv::Polyline& line : polylines_) {
        shapes_.push_back(line.points);
    }
    // Polygons arrive closed but shapes_ keeps them open, so that closed() can add the last vertex
    // again when a snapshot is restored.
    for (const mv::Polygon& polygon : polygons_) {
        shapes_.push_back(withoutClosingVertex(polygon.outer));
    }
    if (!isMultiMode(geometryType_)) {
        // A single mode keeps its shape in currentPoints_, so the first point group moves there,
        // where taps and marker drags can edit it.
        if (!pointGroups_.empty()) {
            currentPoints_ = pointGroups_.front();
        }
        pointGroups_.clear();
        if (!polylines_.empty()) {
            polylines_.erase(polylines_.begin());
        }
        if (!polygons_.empty()) {
            polygons_.erase(polygons_.begin());
        }
        shapes_.clear();
    }
}

GeometryEditor::Look GeometryEditor::defaultMidpointMarker() {
    // Built on the first call and shared from then on. The circle is drawn to the box it is given,
    // so its size follows the marker's size.
    static const Look look = mv::MarkerLook::painted([](QPainter& painter, QSizeF box) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor white(Qt::white);
        white.setAlphaF(kGeometryEditorMidpointOpacity);
        painter.setBrush(white);
        painter.drawEllipse(QRectF(QPointF(0, 0), box));
    });
    return look;
}

bool GeometryEditor::isPointMode(GeometryType type) {
    return type == GeometryType::point || type == GeometryType::multipoint;
}

bool GeometryEditor::isLineMode(GeometryType type) {
    return type == GeometryType::linestring || type == GeometryType::multilinestring;
}

bool GeometryEditor::isPolygonMode(GeometryType type) {
    return type == GeometryType::polygon || type == GeometryType::multipolygon;
}

bool GeometryEditor::isMultiMode(GeometryType type) {
    return type == GeometryType::multipoint || type == GeometryType::multilinestring
           || type == GeometryType::multipolygon;
}

// The border colour is read at this moment: a line already finished keeps its colour until
// restore() or a switch of type builds it again.
mv::Polyline GeometryEditor::finishedLine(VertexList points) {
    mv::Polyline line;
    line.points = std::move(points);
    line.style.width = kStrokeWidth;
    line.style.color = MapQuestionColors::borderColor();
    return line;
}

// The ring is stored as given, so callers pass it through closed() first. The fill is the border
// colour at alpha 77 of 255, about 30 %, which keeps the map visible beneath it.
mv::Polygon GeometryEditor::finishedPolygon(VertexList ring) {
    mv::Polygon polygon;
    polygon.outer = std::move(ring);
    const QColor border = MapQuestionColors::borderColor();
    QColor fill = border;
    fill.setAlpha(kFinishedFillAlpha);
    polygon.fill = fill;
    polygon.borderWidth = kStrokeWidth;
    polygon.borderColor = border;
    return polygon;
}

// A, B, C, A becomes A, B, C. The size check keeps a ring of one vertex whole, since its front and
// back are the same element.
GeometryEditor::VertexList GeometryEditor::withoutClosingVertex(const VertexList& ring) {
    // A ring that was never closed (as some writers send them) keeps all its vertices.
    if (ring.size() >= 2 && ring.front() == ring.back()) {
        return VertexList(ring.begin(), ring.end() - 1);
    }
    return ring;
}

// Appends the first vertex without looking whether the ring is closed already, so the input must
// be open: A, B, C becomes A, B, C, A, but A, B, C, A would gain a second A. An empty ring stays
// empty, as it has no front to copy.
GeometryEditor::VertexList GeometryEditor::closed(VertexList ring) {
    if (!ring.empty()) {
        ring.push_back(ring.front());
    }
    return ring;
}

void GeometryEditor::changed() const {
    if (onChange_) {
        onChange_();
    }
}

// Only shapes_ and currentPoints_ are recorded, so a line or polygon just finished must be in
// shapes_ before this runs, or undo and redo could not bring it back. A new action drops the redo
// stack, because its snapshots continue from a state that has been left.
void GeometryEditor::_addAction() {
    undoStack_.push_back(Snapshot{shapes_, currentPoints_});
    redoStack_.clear();
}

// The top of the stack counts as the present state, so undoing moves it to the redo stack and
// returns the one below. With empty, A and AB on the stack, AB moves over and A is returned; a
// redo then moves AB back and returns it.
std::optional<Snapshot> GeometryEditor::_undo() {
    // The first snapshot is the empty start: it never leaves the history.
    if (undoStack_.size() < 2) {
        return std::nullopt;
    }
    redoStack_.push_back(std::move(undoStack_.back()));
    undoStack_.pop_back();
    return undoStack_.back();
}

std::optional<Snapshot> GeometryEditor::_redo() {
    if (redoStack_.empty()) {
        return std::nullopt;
    }
    undoStack_.push_back(std::move(redoStack_.back()));
    redoStack_.pop_back();
    return undoStack_.back();
}

bool GeometryEditor::undo() {
    const std::optional<Snapshot> snapshot = _undo();
    if (!snapshot) {
        return false;
    }
    restore(*snapshot);
    return true;
}

bool GeometryEditor::redo() {
    const std::optional<Snapshot> snapshot = _redo();
    if (!snapshot) {
        return false;
    }
    restore(*snapshot);
    return true;
}

// The history outlives a switch of type, so a snapshot may come from another mode; its shapes are
// rebuilt for the present one. Shapes with too few vertices for a line or polygon are not drawn
// but stay in shapes_. Nothing is recorded here, since _addAction would clear the redo stack in
// the middle of an undo.
void GeometryEditor::restore(const Snapshot& snapshot) {
    currentPoints_ = snapshot.points;
    polylines_.clear();
    pointGroups_.clear();
    polygons_.clear();
    for (const VertexList& shape : snapshot.shapes) {
        if (isLineMode(geometryType_)) {
            if (shape.size() >= 2) {
                polylines_.push_back(finishedLine(shape));
            }
        } else if (isPolygonMode(geometryType_)) {
            if (shape.size() >= 3) {
                polygons_.push_back(finishedPolygon(closed(shape)));
            }
        } else if (isPointMode(geometryType_)) {
            pointGroups_.push_back(shape);
        }
    }
    shapes_ = snapshot.shapes;
    changed();
}

// Runs right after the constructor of the new editor and replaces the shapes_ it derived. A line
// of two vertices switched to multipolygon gives no polygon, yet stays in shapes_ and can return
// as a line on switching back. The snapshot's points are appended to those the constructor placed
// in currentPoints_.
void GeometryEditor::_initUndoRedo(std::vector<Snapshot> undoList, std::vector<Snapshot> redoList,
                                   const Snapshot& snapshot) {
    undoStack_ = std::move(undoList);
    redoStack_ = std::move(redoList);
    shapes_ = snapshot.shapes;
    currentPoints_.insert(currentPoints_.end(), snapshot.points.begin(), snapshot.points.end());
}

// Projects a second screen point, shifted by 24 pixels on both axes, and measures how far it lies
// from the first in degrees. If the shift spans 0.003 of latitude and 0.004 of longitude, the
// result is 0.005, so the tolerance shrinks as the map zooms in.
double GeometryEditor::toleranceAt(QPointF offset, Position position) const {
    if (!mapController_) {
        return 0.0;
    }
    const std::optional<Position> shifted =
        mapController_->positionFor(offset + QPointF(kToleranceShiftPixels, kToleranceShiftPixels));
    if (!shifted) {
        return 0.0;
    }
    return std::hypot(shifted->latitude - position.latitude,
                      shifted->longitude - position.longitude);
}

// Even-odd test: each edge that spans the point's longitude and passes at a higher latitude flips
// the result. For the square (0,0), (0,10), (10,10), (10,0) and the point (5,5), only the edge at
// latitude 10 flips it, so the point is inside.
bool GeometryEditor::isPointInPolygon(Position point, const VertexList& vertices) {
    bool inside = false;
    if (vertices.empty()) {
        return inside;
    }
    // j trails i and starts at the last vertex, so the closing edge is tested for open rings too.
    // In a closed ring that edge has no length and never counts as a crossing.
    for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
        const Position& a = vertices[i];
        const Position& b = vertices[j];
        // Comparisons with a number that is not one are false, as the crossing test wants.
        if ((a.longitude > point.longitude) != (b.longitude > point.longitude)
            && point.latitude < (b.latitude - a.latitude) * (point.longitude - a.longitude)
                                        / (b.longitude - a.longitude)
                                    + a.latitude) {
            inside = !inside;
        }
    }
    return inside;
}

// Tests the point against a four-cornered corridor around each segment. With tolerance 1, the
// segment (0,0) to (0,10) gets the corners (-1,-1), (1,1), (1,11), (-1,9), and the point (0.5,5)
// lies inside. A tolerance of 0 leaves a corridor without area, and a line of fewer than two
// vertices has no segment to hit.
bool GeometryEditor::isPointNearLine(Position point, const VertexList& line, double tolerance) {
    const double t = tolerance;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Position& a = line[i];
        const Position& b = line[i + 1];
        // The corridor's corners lie along the diagonal on which both coordinates grow.
        const VertexList corridor{{a.latitude - t, a.longitude - t},
                                  {a.latitude + t, a.longitude + t},
                                  {b.latitude + t, b.longitude + t},
                                  {b.latitude - t, b.longitude - t}};
        if (isPointInPolygon(point, corridor)) {
            return true;
        }
    }
    return false;
}

void GeometryEditor::onTap(QPointF tapOffset, Position position) {
    position = wrappedPosition(position);
    // In point mode a tap replaces the point instead of adding one, so both places that can hold
    // it are emptied first.
    if (geometryType_ == GeometryType::point) {
        currentPoints_.clear();
        pointGroups_.clear();
    }
    // A finished shape is reopened only while nothing is under construction; once a shape has been
    // started, a tap over a finished one adds a vertex. reopenAt records and reports by itself,
    // hence the early return.
    if (currentPoints_.empty() && geometryType_ != GeometryType::point
        && reopenAt(tapOffset, position)) {
        return;
    }
    currentPoints_.push_back(position);
    _addAction();
    changed();
}

// The first match in list order wins where shapes overlap. Multipoint has nothing to reopen and
// falls through to false.
bool GeometryEditor::reopenAt(QPointF tapOffset, Position position) {
    if (isLineMode(geometryType_) && !polylines_.empty()) {
        const double tolerance = toleranceAt(tapOffset, position);
        for (std::size_t i = 0; i < polylines_.size(); ++i) {
            if (isPointNearLine(position, polylines_[i].points, tolerance)) {
                reopenLine(i);
                return true;
            }
        }
    } else if (isPolygonMode(geometryType_) && !polygons_.empty() && polylines_.empty()) {
        for (std::size_t i = 0; i < polygons_.size(); ++i) {
            if (isPointInPolygon(position, polygons_[i].outer)) {
                reopenPolygon(i);
                return true;
            }
        }
    }
    return false;
}

void GeometryEditor::reopenLine(std::size_t index) {
    // The points are copied out before the erase, which destroys the line they belong to.
    currentPoints_ = polylines_[index].points;
    polylines_.erase(polylines_.begin() + static_cast<std::ptrdiff_t>(index));
    reopened();
}

void GeometryEditor::reopenPolygon(std::size_t index) {
    currentPoints_ = withoutClosingVertex(polygons_[index].outer);
    polygons_.erase(polygons_.begin() + static_cast<std::ptrdiff_t>(index));
    reopened();
}

// Runs after the shape has left its list and entered currentPoints_. Rebuilding shapes_ from what
// remains keeps the snapshot from holding the reopened shape twice, once finished and once under
// construction.
void GeometryEditor::reopened() {
    shapes_.clear();
    for (const mv::Polyline& line : polylines_) {
        shapes_.push_back(line.points);
    }
    for (const mv::Polygon& polygon : polygons_) {
        shapes_.push_back(withoutClosingVertex(polygon.outer));
    }
    _addAction();
    changed();
}

// A polygon needs three vertices and a line two; a shorter shape stays under construction. This
// does not call changed(), so a caller must report the change itself, as the marker tap handlers
// do.
void GeometryEditor::finish() {
    if (isPointMode(geometryType_)) {
        pointGroups_.push_back(currentPoints_);
    } else if (isPolygonMode(geometryType_)) {
        if (currentPoints_.size() >= 3) {
            polygons_.push_back(finishedPolygon(closed(currentPoints_)));
            currentPoints_.clear();
            shapes_.clear();
            for (const mv::Polygon& polygon : polygons_) {
                shapes_.push_back(withoutClosingVertex(polygon.outer));
            }
        }
    } else if (isLineMode(geometryType_)) {
        if (currentPoints_.size() >= 2) {
            polylines_.push_back(finishedLine(currentPoints_));
            currentPoints_.clear();
            shapes_.clear();
            for (const mv::Polyline& line : polylines_) {
                shapes_.push_back(line.points);
            }
        }
    }
    _addAction();
}

// For lines and polygons a shape in progress must be long enough by itself: with one finished
// polygon and two vertices of another the result is false, until the second is completed or
// removed.
bool GeometryEditor::canSave() const {
    const bool anyGroup = !pointGroups_.empty();
    const bool firstGroupFilled = anyGroup && !pointGroups_.front().empty();
    switch (geometryType_) {
        case GeometryType::point:
            return !currentPoints_.empty() || firstGroupFilled;
        case GeometryType::multipoint:
            return !currentPoints_.empty() || anyGroup;
        case GeometryType::linestring:
        case GeometryType::multilinestring:
            return currentPoints_.size() >= 2 || (currentPoints_.empty() && !polylines_.empty());
        case GeometryType::polygon:
        case GeometryType::multipolygon:
            return currentPoints_.size() >= 3 || (currentPoints_.empty() && !polygons_.empty());
        case GeometryType::unknown:
            break;
    }
    return false;
}

bool GeometryEditor::canClear() const {
    return !currentPoints_.empty() || (!pointGroups_.empty() && !pointGroups_.front().empty())
           || !polylines_.empty() || !polygons_.empty();
}

// Clearing is recorded like an edit and the history is kept, so one undo brings back the previous
// snapshot.
void GeometryEditor::clear() {
    currentPoints_.clear();
    pointGroups_.clear();
    polylines_.clear();
    polygons_.clear();
    shapes_.clear();
    _addAction();
    changed();
}

// Returns this editor when the type is unchanged, otherwise a new one that the caller must adopt
// and redraw from, as changed() is not called here. The stacks are copied and no action is added
// for the switch.
std::shared_ptr<GeometryEditor> GeometryEditor::switchGeometryType(GeometryType type) {
    if (type == geometryType_) {
        return shared_from_this();
    }
    // Taken before the branches below, because the switch to a point mode empties currentPoints_;
    // the new editor gets those points from this snapshot.
    const Snapshot snapshot{shapes_, currentPoints_};
    std::vector<VertexList> groups;
    std::vector<mv::Polyline> lines;
    std::vector<mv::Polygon> rings;
    if (isPointMode(type)) {
        currentPoints_.clear();
        for (const mv::Polyline& line : polylines_) {
            groups.push_back(line.points);
        }
        for (const mv::Polygon& polygon : polygons_) {
            groups.push_back(withoutClosingVertex(polygon.outer));
        }
    } else if (isLineMode(type)) {
        // Reads shapes_ rather than the styled lists, so groups of points and polygons can become
        // lines alike. Shapes of one vertex are left out.
        for (const VertexList& shape : shapes_) {
            if (shape.size() >= 2) {
                lines.push_back(finishedLine(shape));
            }
        }
    } else if (isPolygonMode(type)) {
        for (const VertexList& shape : shapes_) {
            if (shape.size() >= 3) {
                rings.push_back(finishedPolygon(closed(shape)));
            }
        }
    }
    std::shared_ptr<GeometryEditor> next =
        copyWith(isPolygonMode(type), type, isPointMode(type) ? Look() : defaultMidpointMarker(),
                 std::move(groups), std::move(rings), std::move(lines));
    next->_initUndoRedo(undoStack_, redoStack_, snapshot);
    return next;
}

// Carries over the callback, looks and projection. The history, the points under construction and
// any drag in progress are not passed on, so switchGeometryType follows it with _initUndoRedo.
std::shared_ptr<GeometryEditor> GeometryEditor::copyWith(bool isPolygon, GeometryType geometryType,
                                                         Look midpointMarker,
                                                         std::vector<VertexList> pointGroups,
                                                         std::vector<mv::Polygon> polygons,
                                                         std::vector<mv::Polyline> polylines) {
    return create(Fields{.isPolygon = isPolygon,
                         .onChange = onChange_,
                         .firstPointMarker = firstPointMarker_,
                         .firstPointMarkerSize = firstPointMarkerSize_,
                         .geometryType = geometryType,
                         .midpointMarker = std::move(midpointMarker),
                         .mapController = mapController_,
                         .pointMarker = pointMarker_,
                         .pointGroups = std::move(pointGroups),
                         .polygons = std::move(polygons),
                         .polylines = std::move(polylines)});
}

// Only these modes can hold several such shapes, so tapping the first vertex ends one and makes
// room for the next. In the single modes the shape may stay under construction, and canSave
// accepts it there.
bool GeometryEditor::finishesOnFirstVertex() const {
    return geometryType_ == GeometryType::multilinestring
           || geometryType_ == GeometryType::multipolygon;
}

mv::Marker GeometryEditor::vertexMarker(std::size_t index) {
    const bool first = index == 0 && finishesOnFirstVertex();
    mv::Marker marker;
    marker.position = currentPoints_[index];
    marker.size = first ? firstPointMarkerSize_ : kPointMarkerSize;
    marker.anchor = mv::MarkerAnchor::Center;
    marker.look = first ? firstPointMarker_ : pointMarker_;
    marker.hitSize = marker.size;
    // Handlers keep the editor and an index only: small enough to live inside the function.
    marker.handlers.onDragStart = [this, index](const mv::MarkerEvent&) {
        draggingIndex_ = index;
    };
    followDrags(marker);
    // changed() runs whether or not the tap finished a shape, and it also covers finish(), which
    // reports nothing itself.
    marker.handlers.onTap = [this, index](const mv::MarkerEvent&) {
        if (index == 0 && finishesOnFirstVertex()) {
            finish();
        }
        changed();
    };
    marker.handlers.onLongPress = [this, index](const mv::MarkerEvent&) {
        // The index dates from when the marker was built, and the list may have shrunk since;
        // remove() would throw on an index past the end.
        if (index < currentPoints_.size()) {
            remove(index);
        }
    };
    return marker;
}

mv::Marker GeometryEditor::midpointMarker(std::size_t insertAt, Position at) {
    mv::Marker marker;
    marker.position = at;
    marker.size = kMidpointMarkerSize;
    marker.anchor = mv::MarkerAnchor::Center;
    marker.look = midpointMarker_;
    marker.hitSize = kMidpointMarkerSize;
    // Starting the drag turns the midpoint into a real vertex. In A, B, C the midpoint of A and B
    // has insertAt 1, giving A, M, B, C. The index is clamped in case vertices were removed since
    // the marker was built, and draggingIndex_ then lets the drag updates move the new vertex.
    marker.handlers.onDragStart = [this, insertAt](const mv::MarkerEvent& event) {
        const std::size_t index = std::min(insertAt, currentPoints_.size());
        currentPoints_.insert(currentPoints_.begin() + static_cast<std::ptrdiff_t>(index),
                              wrappedPosition(event.marker.position));
        draggingIndex_ = index;
    };
    followDrags(marker);
    return marker;
}

// Drag steps change the vertex without recording; only the drop adds a snapshot, so a single undo
// takes back the whole drag.
void GeometryEditor::followDrags(mv::Marker& marker) {
    marker.handlers.onDragUpdate = [this](const mv::MarkerEvent& event) {
        updateMarker(event.position);
    };
    marker.handlers.onDragEnd = [this](const mv::MarkerEvent&) {
        _addAction();
        changed();
    };
}

std::vector<mv::Marker> GeometryEditor::edit() {
    const std::size_t n = currentPoints_.size();
    std::vector<mv::Marker> markers;
    // The most there can be: a polygon of three vertices has three vertex markers, two midpoints
    // between neighbours and one on the closing edge, six in all.
    markers.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        markers.push_back(vertexMarker(i));
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        markers.push_back(
            midpointMarker(i + 1, midpointOf(currentPoints_[i], currentPoints_[i + 1])));
    }
    // With two vertices the closing edge is the same segment as the first, and its midpoint would
    // lie on the one already added.
    if (isPolygon_ && n >= 3) {
        markers.push_back(midpointMarker(n, midpointOf(currentPoints_[n - 1], currentPoints_[0])));
    }
    return markers;
}

mv::Marker GeometryEditor::pointGroupMarker(std::size_t group, std::size_t index) {
    mv::Marker marker;
    marker.position = pointGroups_[group][index];
    marker.size = kPointMarkerSize;
    marker.anchor = mv::MarkerAnchor::Center;
    marker.look = pointMarker_;
    marker.hitSize = kPointMarkerSize;
    // The marker layer moves the marker while it is dragged; the point moves at the drop.
    marker.handlers.onDragEnd = [this, group, index](const mv::MarkerEvent& event) {
        _addAction();
        // Group and index were captured when the marker was built, so both are checked against the
        // lists as they are now.
        if (group < pointGroups_.size() && index < pointGroups_[group].size()) {
            pointGroups_[group][index] = wrappedPosition(event.position);
        }
        // Later snapshots and switches to line or polygon modes read shapes_, so it has to follow
        // the moved point.
        shapes_ = pointGroups_;
        changed();
    };
    marker.handlers.onTap = [this, index](const mv::MarkerEvent&) {
        if (index == 0 && finishesOnFirstVertex()) {
            finish();
        }
        changed();
    };
    marker.handlers.onLongPress = [this, group, index](const mv::MarkerEvent&) {
        if (group < pointGroups_.size() && index < pointGroups_[group].size()) {
            pointGroups_[group].erase(pointGroups_[group].begin()
                                      + static_cast<std::ptrdiff_t>(index));
        }
        shapes_ = pointGroups_;
        changed();
    };
    return marker;
}

std::vector<mv::Marker> GeometryEditor::getMarkerLayerFromPoints() {
    std::vector<mv::Marker> markers;
    for (std::size_t g = 0; g < pointGroups_.size(); ++g) {
        for (std::size_t j = 0; j < pointGroups_[g].size(); ++j) {
            markers.push_back(pointGroupMarker(g, j));
        }
    }
    return markers;
}

std::unique_ptr<mv::MarkerLayer> GeometryEditor::markersLayer() {
    return std::make_unique<mv::MarkerLayer>(edit());
}

std::unique_ptr<mv::MarkerLayer> GeometryEditor::pointsLayer() {
    return std::make_unique<mv::MarkerLayer>(getMarkerLayerFromPoints());
}

// dragAnchor_ is set only while a long press holds the shape, so the accent colour shows that the
// shape can be dragged.
QColor GeometryEditor::constructionColor() const {
    return dragAnchor_ ? kDragAccent : MapQuestionColors::borderColor();
}

std::vector<mv::Polyline> GeometryEditor::moveableLines() const {
    if (!isLineMode(geometryType_)) {
        return {};
    }
    mv::Polyline line;
    line.points = currentPoints_;
    line.style.width = kStrokeWidth;
    line.style.color = constructionColor();
    return {line};
}

std::vector<mv::Polygon> GeometryEditor::moveablePolygons() const {
    if (!isPolygonMode(geometryType_)) {
        return {};
    }
    mv::Polygon polygon;
    // The ring is passed open, unlike finished polygons, and may hold fewer than three vertices
    // while drawing has just begun.
    polygon.outer = currentPoints_;
    QColor fill = MapQuestionColors::borderColor();
    // Alpha 178 of 255 is about 70 %, which sets the shape being drawn apart from finished ones at
    // about 30 %.
    fill.setAlpha(kConstructionFillAlpha);
    polygon.fill = fill;
    polygon.borderWidth = kStrokeWidth;
    polygon.borderColor = constructionColor();
    return {polygon};
}

// Null in point modes, so the host has to check before adding the layer.
std::unique_ptr<mv::MapLayer> GeometryEditor::moveableShapeLayer() const {
    if (isLineMode(geometryType_)) {
        return std::make_unique<mv::PolylineLayer>(moveableLines());
    }
    if (isPolygonMode(geometryType_)) {
        return std::make_unique<mv::PolygonLayer>(moveablePolygons());
    }
    return nullptr;
}

// In line and polygon modes a long press counts as the editor's even when it missed the shape. The
// start of the drag and its steps share one path because each move is measured from the last
// anchor.
bool GeometryEditor::handleShapeGesture(const mv::MapEvent& event) {
    if (isPointMode(geometryType_)) {
        return false;
    }
    switch (event.kind) {
        case mv::MapEventKind::LongPress:
            longPressStart(event.screenPoint);
            return true;
        case mv::MapEventKind::LongPressDragStart:
        case mv::MapEventKind::LongPressDragStep:
            longPressMove(event.screenPoint);
            return true;
        case mv::MapEventKind::LongPressEnd:
        case mv::MapEventKind::LongPressDragEnd:
            longPressEnd();
            return true;
        default:
            return false;
    }
}

bool GeometryEditor::shapeHit(QPointF offset, Position anchor) const {
    if (isPolygonMode(geometryType_)) {
        return isPointInPolygon(anchor, currentPoints_);
    }
    return isPointNearLine(anchor, currentPoints_, toleranceAt(offset, anchor));
}

void GeometryEditor::longPressStart(QPointF offset) {
    // The anchor is set before the hit test, which needs the map position, and dropped again on a
    // miss. Whether it is set is what lets longPressMove act.
    dragAnchor_ = mapController_ ? mapController_->positionFor(offset) : std::nullopt;
    if (dragAnchor_ && shapeHit(offset, *dragAnchor_)) {
        changed();
        return;
    }
    dragAnchor_.reset();
}

void GeometryEditor::longPressMove(QPointF offset) {
    if (!dragAnchor_ || !mapController_) {
        return;
    }
    const std::optional<Position> under = mapController_->positionFor(offset);
    if (!under) {
        return;
    }
    // Each step shifts by the distance since the last one, so the anchor must move along. From
    // longitude 10 to 12 and then 15 the shifts are 2 and 3; with a fixed anchor the second would
    // be 5 and the shape would run ahead of the finger.
    const double dLatitude = under->latitude - dragAnchor_->latitude;
    const double dLongitude = under->longitude - dragAnchor_->longitude;
    for (Position& vertex : currentPoints_) {
        // Each vertex is wrapped on its own: one at longitude 179 shifted by 3 lands at -178.
        vertex = wrappedPosition({vertex.latitude + dLatitude, vertex.longitude + dLongitude});
    }
    dragAnchor_ = under;
    changed();
}

// The anchor is dropped before changed(), so the redraw already uses the normal border colour. The
// steps recorded nothing, so this snapshot stands for the whole drag.
void GeometryEditor::longPressEnd() {
    dragAnchor_.reset();
    _addAction();
    changed();
}

void GeometryEditor::updateMarker(Position position) {
    // Without a drag start, or when the vertex is gone since, the update is ignored.
    if (!draggingIndex_ || *draggingIndex_ >= currentPoints_.size()) {
        return;
    }
    currentPoints_[*draggingIndex_] = wrappedPosition(position);
    changed();
}

GeometryEditor::Position GeometryEditor::remove(std::size_t index) {
    _addAction();
    // at() throws std::out_of_range for an index past the end, so callers check it first. The
    // vertex is copied before the erase because it is the return value.
    const Position removed = currentPoints_.at(index);
    currentPoints_.erase(currentPoints_.begin() + static_cast<std::ptrdiff_t>(index));
    changed();
    return removed;
}

// Points still in currentPoints_ are not included; finish() has to put them into a group first.
GeometryEditor::VertexList GeometryEditor::allPoints() const {
    VertexList points;
    for (const VertexList& group : pointGroups_) {
        points.insert(points.end(), group.begin(), group.end());
    }
    return points;
}

}  // namespace quillmere
