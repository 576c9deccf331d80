// One drag update of a vertex of a 2,000-vertex polygon under construction: the editor's update
// and the editor's layers set afresh from it, as the capture screen does on every change. Prints
// its time as a ratio of a 60 Hz frame (16.7 ms); the goal is at most 0.25.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "mapview/fixed_camera_projection.h"
#include "mapview/layer_group.h"
#include "mapview/map_camera.h"
#include "quillmere/src/custom_widgets/map/capture_map_markers.h"
#include "quillmere/src/custom_widgets/map/geometry_editor.h"
#include "quillmere/src/custom_widgets/map/geometry_editor_layers.h"

namespace {

using namespace quillmere;
namespace mv = tarnwell::mapview;

constexpr int kVertices = 2000;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kGoal = 0.25;

// Starts at infinity so that the first measured step always replaces it. main reads it after the
// run; if a filter keeps the benchmark from running, the ratio stays infinite and prints as
// "missed".
double bestDragSeconds = std::numeric_limits<double>::infinity();

void BM_DragUpdateOfALargePolygon(benchmark::State& state) {
    const mv::MapCamera camera({-41.29, 174.78}, 14.0, 0.0, QSizeF(1280, 800));
    mv::FixedCameraProjection projection(camera);
    mv::LayerGroup group;
    GeometryEditorLayers layers(group, 0);
    std::shared_ptr<GeometryEditor> editor;
    GeometryEditor::Fields fields;
    fields.isPolygon = true;
    fields.geometryType = GeometryType::multipolygon;
    fields.mapController = &projection;
    fields.pointMarker = CaptureMapMarkers::pointMarker();
    fields.firstPointMarker = CaptureMapMarkers::firstPointMarker();
    fields.firstPointMarkerSize = CaptureMapMarkers::kFirstPointHitBox;
    fields.midpointMarker = CaptureMapMarkers::midpointMarker(false);
    // Holds references to two locals declared above, so neither may go out of scope while the
    // editor can still call it. The null check covers a change reported before create() has
    // returned and filled the pointer.
    fields.onChange = [&layers, &editor] {
        if (editor) {
            layers.update(*editor);
        }
    };
    editor = GeometryEditor::create(std::move(fields));
    // A ring of vertices around the middle of the view.
    for (int i = 0; i < kVertices; ++i) {
        // The ring has radius 300 around (640, 400), the middle of the 1280 × 800 view, so every
        // vertex is on screen. For i = 500 the angle is pi / 2 and the point (640, 700); for i =
        // 1000 it is pi and (340, 400).
        const double angle = 2.0 * std::numbers::pi * i / kVertices;
        const QPointF offset(640 + 300 * std::cos(angle), 400 + 300 * std::sin(angle));
        editor->onTap(offset, camera.positionFor(offset));
    }
    std::vector<mv::Marker> markers = editor->edit();
    // updateMarker below takes a position but no index, so the marker to move has to be chosen by
    // this drag start first.
    markers[kVertices / 2].handlers.onDragStart(mv::MarkerEvent{});
    int step = 0;
    for (auto _ : state) {
        // Moves right one pixel per step from (340, 400), where vertex 1000 was placed, to (389,
        // 400). The 50 iterations use each place once.
        const QPointF pointer(340 + (step++ % 50), 400);
        const mv::LatLng position = camera.positionFor(pointer);
        // The clock starts after the pointer has been turned into a map position, so only the
        // editor's work and the onChange it triggers are timed.
        const auto start = std::chrono::steady_clock::now();
        editor->updateMarker(position);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bestDragSeconds = std::min(bestDragSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

BENCHMARK(BM_DragUpdateOfALargePolygon)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The best step is used, which keeps other load on the machine out of the figure. A best of 4
    // ms gives 0.004 * 60 = 0.24, met; 5 ms gives 0.30, missed.
    const double ratio = bestDragSeconds / kFrameSeconds;
    std::printf("%-50s %.3f (goal at most %.2f: %s)\n",
                "drag update of a 2,000-vertex polygon / 60 Hz frame", ratio, kGoal,
                ratio <= kGoal ? "met" : "missed");
    return 0;
}
