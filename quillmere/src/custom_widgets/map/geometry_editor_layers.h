#pragma once

#include <cstddef>

namespace tarnwell::mapview {
class LayerGroup;
class MarkerLayer;
class PolygonLayer;
class PolylineLayer;
}  // namespace tarnwell::mapview

namespace quillmere {

class GeometryEditor;

// The layers that show a geometry editor on a map, kept in the map's layer group and set afresh
// from the editor on every redraw, so a drag in progress goes on and the camera stays: the
// finished lines, the finished polygons and the shape under construction (with shapes), then the
// vertex and midpoint markers and the point-group markers.
class GeometryEditorLayers {
public:
    enum class Shapes { shown, left_out };

    // Inserts the layers into the group from `index` upwards (0 is the bottom).
    GeometryEditorLayers(tarnwell::mapview::LayerGroup& group, std::size_t index,
                         Shapes shapes = Shapes::shown);

    void update(GeometryEditor& editor);
    // How many layers were inserted.
    std::size_t count() const;

    tarnwell::mapview::PolylineLayer* finishedLines() const { return finishedLines_; }
    tarnwell::mapview::PolygonLayer* finishedPolygons() const { return finishedPolygons_; }
    tarnwell::mapview::PolylineLayer* moveableLine() const { return moveableLine_; }
    tarnwell::mapview::PolygonLayer* moveablePolygon() const { return moveablePolygon_; }
    tarnwell::mapview::MarkerLayer* markers() const { return markers_; }
    tarnwell::mapview::MarkerLayer* points() const { return points_; }

private:
    tarnwell::mapview::PolylineLayer* finishedLines_ = nullptr;
    tarnwell::mapview::PolygonLayer* finishedPolygons_ = nullptr;
    tarnwell::mapview::PolylineLayer* moveableLine_ = nullptr;
    tarnwell::mapview::PolygonLayer* moveablePolygon_ = nullptr;
    tarnwell::mapview::MarkerLayer* markers_ = nullptr;
    tarnwell::mapview::MarkerLayer* points_ = nullptr;
};

}  // namespace quillmere
