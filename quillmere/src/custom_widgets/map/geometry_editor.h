#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "mapview/i_map_projection.h"
#include "mapview/lat_lng.h"
#include "mapview/map_event.h"
#include "mapview/marker.h"
#include "mapview/polygon.h"
#include "mapview/polyline.h"
#include "quillmere/src/custom_widgets/map/snapshot.h"
#include "quillmere/src/enums/geometry_type.h"

namespace tarnwell::mapview {
class MarkerLayer;
class MapLayer;
}  // namespace tarnwell::mapview

namespace quillmere {

// The editing model of a drawn geometry: points, lines or polygons, one shape or several. It
// holds the finished shapes, the shape under construction (currentPoints) and an undo/redo
// history, turns map taps, marker input and long-press drags into edits, and describes the
// markers and shapes its host shows. After a change it calls onChange, on which the host redraws
// (GeometryEditorLayers). Screen distances become map distances through the projection of the
// host's map.
//
// Positions taken in have their longitude wrapped into [-180, 180], so a tap beyond the
// anti-meridian stays a valid GeoJSON position.
//
// Note: the markers' handlers point at this editor; the host sets the markers afresh from the
// editor that replaces it (switchGeometryType) before any further input. The projection must
// outlive the editor.
class GeometryEditor : public std::enable_shared_from_this<GeometryEditor> {
public:
    using Position = tarnwell::mapview::LatLng;
    using VertexList = std::vector<Position>;
    using Look = std::shared_ptr<const tarnwell::mapview::MarkerLook>;

    static constexpr QSizeF kPointMarkerSize{24.0, 24.0};
    static constexpr QSizeF kMidpointMarkerSize{30.0, 30.0};
    // The tolerance of a tap on a line is the map distance of this shift on both axes.
    static constexpr double kToleranceShiftPixels = 24.0;
    static constexpr double kStrokeWidth = 4.0;
    static constexpr int kFinishedFillAlpha = 77;
    static constexpr int kConstructionFillAlpha = 178;
    static inline const QColor kDragAccent = QColor(0xFF, 0xFF, 0x00);

    struct Fields {
        bool isPolygon = false;
        std::function<void()> onChange;
        Look firstPointMarker;
        QSizeF firstPointMarkerSize = kPointMarkerSize;
        GeometryType geometryType = GeometryType::multipoint;
        // None: an empty view (point modes).
        Look midpointMarker;
        const tarnwell::mapview::IMapProjection* mapController = nullptr;
        Look pointMarker;
        std::vector<VertexList> pointGroups;
        // Rings closed: the last vertex repeats the first.
        std::vector<tarnwell::mapview::Polygon> polygons;
        std::vector<tarnwell::mapview::Polyline> polylines;
    };

    // An editor made this way can be handed on by switchGeometryType.
    static std::shared_ptr<GeometryEditor> create(Fields fields);
    explicit GeometryEditor(Fields fields);

    // The white circle at 70 % opacity filling its box, the midpoint look of line and polygon
    // modes after a switch.
    static Look defaultMidpointMarker();
    static bool isPointMode(GeometryType type);
    static bool isLineMode(GeometryType type);
    static bool isPolygonMode(GeometryType type);
    static bool isMultiMode(GeometryType type);

    // A tap of the map at a point of the view and the position under it.
    void onTap(QPointF tapOffset, Position position);
    void finish();
    bool undo();
    bool redo();
    bool canRedo() const { return !redoStack_.empty(); }
    bool canSave() const;
    bool canClear() const;
    void clear();
    std::shared_ptr<GeometryEditor> switchGeometryType(GeometryType type);
    std::shared_ptr<GeometryEditor> copyWith(bool isPolygon, GeometryType geometryType,
                                             Look midpointMarker,
                                             std::vector<VertexList> pointGroups,
                                             std::vector<tarnwell::mapview::Polygon> polygons,
                                             std::vector<tarnwell::mapview::Polyline> polylines);

    // Vertices and edge midpoints of the shape under construction, vertices first.
    std::vector<tarnwell::mapview::Marker> edit();
    // The points of all point groups.
    std::vector<tarnwell::mapview::Marker> getMarkerLayerFromPoints();
    std::unique_ptr<tarnwell::mapview::MarkerLayer> markersLayer();
    std::unique_ptr<tarnwell::mapview::MarkerLayer> pointsLayer();
    // The shape under construction as the one line (line modes) or polygon (polygon modes) of a
    // layer; none in point modes. The host wraps it with handleShapeGesture.
    std::unique_ptr<tarnwell::mapview::MapLayer> moveableShapeLayer() const;
    std::vector<tarnwell::mapview::Polyline> moveableLines() const;
    std::vector<tarnwell::mapview::Polygon> moveablePolygons() const;

    // The long-press drag of the whole shape under construction, from the map's long-press
    // events (start, drag steps, end); other events and point modes are left alone. True when
    // the event was the editor's.
    bool handleShapeGesture(const tarnwell::mapview::MapEvent& event);
    void longPressStart(QPointF offset);
    void longPressMove(QPointF offset);
    void longPressEnd();

    // The drag update of a vertex or midpoint marker.
    void updateMarker(Position position);
    Position remove(std::size_t index);

    static bool isPointInPolygon(Position point, const VertexList& vertices);
    static bool isPointNearLine(Position point, const VertexList& line, double tolerance);
    // The map distance, in degrees, of the tolerance shift at a point of the view; 0 without a
    // camera.
    double toleranceAt(QPointF offset, Position position) const;

    GeometryType geometryType() const { return geometryType_; }
    bool isPolygon() const { return isPolygon_; }
    const std::vector<VertexList>& shapes() const { return shapes_; }
    const VertexList& currentPoints() const { return currentPoints_; }
    const std::vector<VertexList>& pointGroups() const { return pointGroups_; }
    const std::vector<tarnwell::mapview::Polyline>& polylines() const { return polylines_; }
    const std::vector<tarnwell::mapview::Polygon>& polygons() const { return polygons_; }
    const std::vector<Snapshot>& undoStack() const { return undoStack_; }
    const std::vector<Snapshot>& redoStack() const { return redoStack_; }
    const std::optional<Position>& dragAnchor() const { return dragAnchor_; }
    const std::optional<std::size_t>& draggingIndex() const { return draggingIndex_; }
    QSizeF firstPointMarkerSize() const { return firstPointMarkerSize_; }
    // The result: the points of all point groups in order.
    VertexList allPoints() const;

    // The shapes' styles in the map question's current border colour.
    static tarnwell::mapview::Polyline finishedLine(VertexList points);
    static tarnwell::mapview::Polygon finishedPolygon(VertexList ring);
    static VertexList withoutClosingVertex(const VertexList& ring);
    static VertexList closed(VertexList ring);

    // The history of an editor that takes over from another.
    void _initUndoRedo(std::vector<Snapshot> undoList, std::vector<Snapshot> redoList,
                       const Snapshot& snapshot);

private:
    void _addAction();
    std::optional<Snapshot> _undo();
    std::optional<Snapshot> _redo();
    void restore(const Snapshot& snapshot);
    bool reopenAt(QPointF tapOffset, Position position);
    void reopenLine(std::size_t index);
    void reopenPolygon(std::size_t index);
    // The shapes and the history after a shape went back under construction.
    void reopened();
    void changed() const;
    bool shapeHit(QPointF offset, Position anchor) const;
    bool finishesOnFirstVertex() const;
    QColor constructionColor() const;

    tarnwell::mapview::Marker vertexMarker(std::size_t index);
    tarnwell::mapview::Marker midpointMarker(std::size_t insertAt, Position at);
    tarnwell::mapview::Marker pointGroupMarker(std::size_t group, std::size_t index);
    // The drag update and end of the vertex and midpoint markers: the vertex being dragged
    // follows, and the drop records.
    void followDrags(tarnwell::mapview::Marker& marker);

    bool isPolygon_;
    std::function<void()> onChange_;
    Look firstPointMarker_;
    QSizeF firstPointMarkerSize_;
    GeometryType geometryType_;
    Look midpointMarker_;
    const tarnwell::mapview::IMapProjection* mapController_;
    Look pointMarker_;

    std::vector<VertexList> shapes_;
    VertexList currentPoints_;
    std::vector<VertexList> pointGroups_;
    std::vector<tarnwell::mapview::Polyline> polylines_;
    std::vector<tarnwell::mapview::Polygon> polygons_;
    std::vector<Snapshot> undoStack_;
    std::vector<Snapshot> redoStack_;
    std::optional<Position> dragAnchor_;
    std::optional<std::size_t> draggingIndex_;
};

}  // namespace quillmere
