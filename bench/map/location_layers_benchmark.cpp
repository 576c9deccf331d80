// One rebuild of a marker, a line and a polygon layer of 2,000 locations each over ten renderer
// symbols, with the renderer answers and the marker views warm, until every batch has completed
// and the layers are painted into a 1280 × 720 image; against painting the resulting shapes
// alone with the canvas layers into the same image. Prints the ratio and its goal.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <chrono>
#include <cstdio>

#include "core/utils/service_locator.h"
#include "features/layer_selection/presentation/cubit/layer_visibility_cubit.h"
#include "features/location_feature/location/domain/models/map_location_model.h"
#include "features/location_feature/location/presentation/icon_font_faces.h"
#include "features/location_feature/location/presentation/location_line_layer.h"
#include "features/location_feature/location/presentation/location_marker_layer.h"
#include "features/location_feature/location/presentation/location_polygon_layer.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"
#include "features/map/presentation/cubit/select_location_on_map_layer_cubit.h"
#include "gui_benchmark_main.h"
#include "mapview/marker_layer.h"

namespace {

using namespace tarnwell;

constexpr int kLocations = 2'000;
constexpr int kSymbols = 10;
// The one renderer id shared by the lookup's rows, the locations and the location type.
constexpr std::int64_t kRenderer = 3;
constexpr double kGoal = 3.0;
// Size of both the camera's view and the target image, so a screen point of the camera is a pixel
// of the image.
const QSize kView(1280, 720);

// The symbols of one renderer, answered at once.
class WarmRendererLookup final : public IExternalRendererLookup {
public:
    // Puts the rows in order of symbol id, because rendererBySymbol uses the id as an index.
    // Symbol 4, for example, gets colour #7B1FA2, outline width 1 + 4 % 3 = 2 and a dotted
    // outline.
    WarmRendererLookup() {
        const char* colours[kSymbols] = {"#D32F2F", "#1976D2", "#388E3C", "#F57C00", "#7B1FA2",
                                         "#0097A7", "#5D4037", "#C2185B", "#455A64", "#AFB42B"};
        for (int symbol = 0; symbol < kSymbols; ++symbol) {
            auto row = std::make_shared<LocationExternalRendererModel>();
            row->externalRendererId = kRenderer;
            row->externalRendererSymbolId = symbol;
            row->colour = QString::fromLatin1(colours[symbol]);
            row->outlineColour = QStringLiteral("#212121");
            row->outlineWidth = 1 + symbol % 3;
            row->outlineStyle = symbol % 2 ? QStringLiteral("Solid") : QStringLiteral("Dotted");
            row->opacity = 0.4;
            rows_.push_back(std::move(row));
        }
    }
    // Ignores the renderer id, since there is only one renderer. A symbol id outside 0 to 9 makes
    // at() throw, so located must keep its ids within kSymbols.
    QCoro::Task<Renderer> rendererBySymbol(std::int64_t, std::int64_t symbolId) override {
        return answer(rows_.at(std::size_t(symbolId)));
    }
    QCoro::Task<Renderer> rendererById(std::int64_t) override { return answer(rows_.front()); }

private:
    // A coroutine that waits for nothing. The row is taken by value so that the coroutine's frame
    // holds its own reference to it, however late the task is awaited.
    static QCoro::Task<Renderer> answer(Renderer row) { co_return row; }
    std::vector<Renderer> rows_;
};

// What both benchmarks share: the camera, the locations, the three location layers under test and
// the bare canvas layers that repaint the shapes those produced. Both paint into the same target,
// so image format and size cannot tilt the comparison.
struct Fixture {
    mapview::MapCamera camera{{-41.2865, 174.7762}, 14.0, 0.0, QSizeF(kView)};
    std::shared_ptr<LocationTypeModel> type = std::make_shared<LocationTypeModel>();
    MapLocations points, lines, polygons;
    LocationLayerContext context;
    std::unique_ptr<LocationMarkerLayer> markerLayer;
    std::unique_ptr<LocationLineLayer> lineLayer;
    std::unique_ptr<LocationPolygonLayer> polygonLayer;
    mapview::MarkerLayer bareMarkers;
    mapview::PolylineLayer bareLines;
    mapview::PolygonLayer barePolygons;
    QImage target{kView, QImage::Format_ARGB32_Premultiplied};
};

// Made in prepare and deleted in report, both of which run while the QGuiApplication exists. The
// helpers below use it without a check, so none may be called outside that span.
Fixture* fixture = nullptr;
double rebuildSeconds = 1e9;
double paintSeconds = 1e9;

// GeoJSON puts the longitude first, the reverse of LatLng's order here; the camera's centre
// becomes [174.7762000,-41.2865000]. Seven decimals are about a centimetre on the ground, far
// below a pixel at this zoom.
QString position(const mapview::LatLng& at) {
    return QStringLiteral("[%1,%2]").arg(at.longitude, 0, 'f', 7).arg(at.latitude, 0, 'f', 7);
}

std::shared_ptr<const MapLocationModel> located(std::int64_t id, QString geometry) {
    auto location = std::make_shared<MapLocationModel>();
    location->id = id;
    location->geometry = std::move(geometry);
    location->icon = QStringLiteral("House");
    location->colour = QStringLiteral("#D32F2F");
    location->externalRendererId = kRenderer;
    // Spreads the symbols evenly: location 1234 gets symbol 4, and each of the ten symbols serves
    // 200 of a layer's 2,000 locations.
    location->externalRendererSymbolId = id % kSymbols;
    location->locationTypeId = 1;
    return location;
}

void makeLocations(QRandomGenerator& random) {
    // Turns a screen point into a position through the fixture's camera, so the shapes can be laid
    // out in pixels and still be stored as geometry.
    auto at = [&](double x, double y) {
        return fixture->camera.positionFor(QPointF(x, y));
    };
    for (int i = 0; i < kLocations; ++i) {
        // Keeps x from 30 to below 1250 and y from 50 to below 690. The widest shape, the line,
        // reaches 20 pixels to each side, so lines and polygons lie wholly within the view and
        // painting cannot skip them as out of sight.
        const double x = 30 + random.bounded(kView.width() - 60.0);
        const double y = 50 + random.bounded(kView.height() - 80.0);
        fixture->points.push_back(located(
            i, QStringLiteral(R"({"type":"Point","coordinates":%1})").arg(position(at(x, y)))));
        fixture->lines.push_back(located(
            i,
            QStringLiteral(R"({"type":"LineString","coordinates":[%1,%2,%3]})")
                .arg(position(at(x - 20, y)), position(at(x, y - 10)), position(at(x + 20, y)))));
        // A square of 24 pixels around the point. The first corner, %1, appears again at the end
        // because a GeoJSON ring must close on its starting position; arg fills both places.
        fixture->polygons.push_back(
            located(i, QStringLiteral(R"({"type":"Polygon","coordinates":[[%1,%2,%3,%4,%1]]})")
                           .arg(position(at(x - 12, y - 12)), position(at(x + 12, y - 12)),
                                position(at(x + 12, y + 12)), position(at(x - 12, y + 12)))));
    }
}

// Sets up in order of need: the icon fonts, the fixture and the registered selection view model
// come before the layers, and the locations before the layers that take them. None of this is
// timed.
void prepare() {
    IconFontFaces::setSharedFolder(QStringLiteral(TARNWELL_FONTS_DIR "/fontawesome"));
    fixture = new Fixture;
    sl().registerSingleton<LocationSelectionViewModel>(
        std::make_shared<LocationSelectionViewModel>());
    auto lookup = std::make_shared<WarmRendererLookup>();
    fixture->context = {.layerVisibility = std::make_shared<LayerVisibilityCubit>(),
                        .tapSelection = std::make_shared<SelectLocationOnMapLayerCubit>(),
                        .markerRenderers = lookup,
                        .shapeRenderers = lookup,
                        .devicePixelRatio = 1.0};
    fixture->type->id = 1;
    fixture->type->defaultColour = QStringLiteral("#5D4037");
    fixture->type->externalRendererId = kRenderer;
    // A fixed seed gives the same locations in every run, so results can be compared between runs.
    QRandomGenerator random(82);
    makeLocations(random);
    // The first build warms the marker views.
    fixture->markerLayer =
        std::make_unique<LocationMarkerLayer>(true, -1, fixture->points, fixture->context);
    fixture->lineLayer = std::make_unique<LocationLineLayer>(true, -1, fixture->type,
                                                             fixture->lines, fixture->context);
    fixture->polygonLayer = std::make_unique<LocationPolygonLayer>(
        true, -1, fixture->type, fixture->polygons, fixture->context);
    // Lets events already queued by the first builds be handled here, outside the timings.
    QCoreApplication::processEvents();
}

// The sum over the three layers. It rises by three once each layer has completed one more batch,
// which is what the rebuild benchmark waits for.
int completedBatches() {
    return fixture->markerLayer->completedBatches() + fixture->lineLayer->completedBatches()
           + fixture->polygonLayer->completedBatches();
}

// Paints in the order of the list, so later layers lie on top. Both benchmarks pass polygons,
// lines, then markers, to do the same painting.
void paintLayers(QPainter& painter, std::initializer_list<mapview::MapLayer*> layers) {
    for (mapview::MapLayer* layer : layers) {
        layer->paint(painter, fixture->camera);
    }
}

// Clears the image before the clock starts. A painter made inside the work is destroyed when the
// work returns, so finishing the painting is still timed.
template <typename Work>
double timed(Work work) {
    fixture->target.fill(Qt::white);
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RebuildAndPaintLocationLayers(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = timed([] {
            // Must be read before the rebuilds start, or a batch completed early would be counted
            // as already there and the loop below would wait for one too many.
            const int before = completedBatches();
            fixture->markerLayer->rebuild();
            fixture->lineLayer->rebuild();
            fixture->polygonLayer->rebuild();
            // Runs the event loop on this thread until the batches are in. From a count of 3, for
            // example, it goes on until 6; there is no time limit, so a batch that never completes
            // would hang the benchmark here.
            while (completedBatches() < before + 3) {
                QCoreApplication::processEvents();
            }
            QPainter painter(&fixture->target);
            painter.setRenderHint(QPainter::Antialiasing);
            paintLayers(painter, {fixture->polygonLayer.get(), fixture->lineLayer.get(),
                                  fixture->markerLayer.get()});
        });
        rebuildSeconds = std::min(rebuildSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

void BM_PaintTheShapesAlone(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = timed([] {
            // Takes the shapes the location layers currently hold, so both sides paint the same
            // thing. Handing them over is part of the timed work, while building them is not.
            fixture->barePolygons.setPolygons(fixture->polygonLayer->drawnLayer().polygons());
            fixture->bareLines.setPolylines(fixture->lineLayer->drawnLayer().polylines());
            fixture->bareMarkers.setMarkers(fixture->markerLayer->markerLayer().markers());
            QPainter painter(&fixture->target);
            painter.setRenderHint(QPainter::Antialiasing);
            paintLayers(painter,
                        {&fixture->barePolygons, &fixture->bareLines, &fixture->bareMarkers});
        });
        paintSeconds = std::min(paintSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

// Registered first, so in the default order the other benchmark paints the shapes left by the last
// rebuild.
BENCHMARK(BM_RebuildAndPaintLocationLayers)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTheShapesAlone)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void report() {
    std::printf("%d locations each of markers, lines and polygons over %d symbols, best run:\n",
                kLocations, kSymbols);
    // Divides the best rebuild by the best bare paint: 12 ms against 4 ms gives 3.000, which still
    // meets the goal.
    bench::printRatio("rebuild and paint / paint of the shapes alone",
                      rebuildSeconds / paintSeconds, kGoal);
    // The layers go before the service locator is reset, so none of them outlives the selection
    // view model registered in prepare.
    fixture->markerLayer.reset();
    fixture->lineLayer.reset();
    fixture->polygonLayer.reset();
    sl().reset();
    delete fixture;
}

}  // namespace

int main(int argc, char** argv) {
    return tarnwell::bench::runGuiBenchmarks(argc, argv, prepare, report);
}
