/*
 * Shows a geometry editor's content as a block of layers inside a map's layer group. The
 * constructor inserts the layers bottom to top, and each update() copies the editor's current
 * content into them. The group takes the layers over, so the pointers kept here are borrowed and
 * the layers must stay in the group while update() is called.
 */
#include "quillmere/src/custom_widgets/map/geometry_editor_layers.h"

#include <memory>

#include "mapview/layer_group.h"
#include "mapview/marker_layer.h"
#include "mapview/polygon_layer.h"
#include "mapview/polyline_layer.h"
#include "quillmere/src/custom_widgets/map/geometry_editor.h"

namespace quillmere {

namespace mv = tarnwell::mapview;

namespace {

// Advances the caller's index, so successive calls stack each layer just above the one before.
template <typename Layer>
Layer* insertEditorLayer(mv::LayerGroup& group, std::size_t& index) {
    return static_cast<Layer*>(group.insert(index++, std::make_unique<Layer>()));
}

}  // namespace

GeometryEditorLayers::GeometryEditorLayers(mv::LayerGroup& group, std::size_t index,
                                           Shapes shapes) {
    if (shapes == Shapes::shown) {
        finishedLines_ = insertEditorLayer<mv::PolylineLayer>(group, index);
        finishedPolygons_ = insertEditorLayer<mv::PolygonLayer>(group, index);
        moveableLine_ = insertEditorLayer<mv::PolylineLayer>(group, index);
        moveablePolygon_ = insertEditorLayer<mv::PolygonLayer>(group, index);
    }
    markers_ = insertEditorLayer<mv::MarkerLayer>(group, index);
    points_ = insertEditorLayer<mv::MarkerLayer>(group, index);
}

std::size_t GeometryEditorLayers::count() const {
    return finishedLines_ ? 6 : 2;
}

void GeometryEditorLayers::update(GeometryEditor& editor) {
    // The four shape layers are made together or not at all, so this one pointer answers for all
    // of them.
    if (finishedLines_) {
        finishedLines_->setPolylines(editor.polylines());
        finishedPolygons_->setPolygons(editor.polygons());
        moveableLine_->setPolylines(editor.moveableLines());
        moveablePolygon_->setPolygons(editor.moveablePolygons());
    }
    markers_->setMarkers(editor.edit());
    points_->setMarkers(editor.getMarkerLayerFromPoints());
}

}  // namespace quillmere
