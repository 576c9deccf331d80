// 10,000 visible polygons (16 to 40 vertices, one in ten with a hole, filled at alpha 0.4, one in
// ten with a dotted border) over cached raster tiles in a 1920 × 1080 view, panned 8 px a frame
// for 120 frames: the mean frame of the tile and polygon layers against a bare QPainter redraw
// of the same device paths and tiles, all worked out beforehand. Prints the ratio and the frame
// as a share of the 16.7 ms frame of 60 fps, with their goals; and the slowest fresh frame of a
// line of a million vertices over a range of zooms.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "gui_benchmark_main.h"
#include "local_tile_server.h"
#include "mapview/layer_group.h"
#include "mapview/polygon_layer.h"
#include "mapview/polyline_layer.h"
#include "mapview/tile_coverage.h"
#include "mapview/tile_layer.h"
#include "mapview/tile_url_template.h"

namespace {

using namespace tarnwell;
using namespace tarnwell::mapview;

constexpr int kPolygons = 10'000;
constexpr int kFrames = 120;
// The camera frames and the translation in the bare redraw both use this step, so the two sides
// stay lined up at each frame.
constexpr double kStepPixels = 8.0;
constexpr double kRatioGoal = 0.5;
constexpr double kFrameAt60Hz = 1.0 / 60.0;
const QSize kView(1920, 1080);

// The path is in the pixels of the first frame; later frames only shift the painter, so one path
// serves the whole pan.
struct BarePolygon {
    QPainterPath path;
    bool dotted = false;
};

// The place is in the pixels of one particular frame, so the same tile has another entry for each
// frame that shows it. QImage shares its pixels between copies, so the repeats cost little memory.
struct BareTile {
    QRectF place;
    QImage image;
};

// Members are destroyed from the last to the first, so the loader goes before the disk folder and
// the server it works with. Layers are declared after the loader because the tile layer is built
// on a reference to it.
struct Fixture {
    bench::LocalTileServer server;
    QTemporaryDir tileFolder;
    std::unique_ptr<TileLoader> loader;
    LayerGroup layers;
    std::vector<MapCamera> frames;
    std::vector<BarePolygon> bare;
    std::vector<std::vector<BareTile>> bareTiles;  // per frame
    QImage target{kView, QImage::Format_ARGB32_Premultiplied};
};

// Made by prepare() and deleted by report(); the functions in between use it without a null check.
Fixture* fixture = nullptr;
// Starts far above a real frame time, so that the first std::min takes the measured value.
double layerSeconds = 1e9;
double bareSeconds = 1e9;
// The alpha of 102 is 0.4 × 255.
const QColor kFill(0x1E, 0x88, 0xE5, 102);
const QColor kBorder(0x0D, 0x47, 0xA1);

// The corners go round by rising angle, each 0.7 to 1.0 of the radius from the centre, so the ring
// is uneven but does not cross itself. The first corner is not repeated at the end; whoever draws
// the ring must close it.
std::vector<LatLng> ringAround(const MapCamera& camera, QPointF centre, double radius, int corners,
                               QRandomGenerator& random) {
    std::vector<LatLng> ring;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2.0 * M_PI * i / corners;
        const double reach = radius * (0.7 + 0.3 * random.generateDouble());
        ring.push_back(
            camera.positionFor(centre + QPointF(reach * std::cos(angle), reach * std::sin(angle))));
    }
    return ring;
}

QPolygonF onScreen(const MapCamera& camera, const std::vector<LatLng>& ring) {
    QPolygonF polygon;
    for (const LatLng& position : ring) {
        polygon << camera.screenPointFor(position);
    }
    return polygon;
}

// Builds each polygon twice from the same positions: once for the layer and once as a ready device
// path, so both sides draw the same shapes. The fixed seed gives the same set on each run. Needs
// the camera frames to be there already.
void makePolygons() {
    const MapCamera& camera = fixture->frames.front();
    QRandomGenerator random(53);
    std::vector<Polygon> polygons;
    for (int i = 0; i < kPolygons; ++i) {
        // The centre keeps 40 px from the edges and the radius stays under 40 px, so each polygon
        // lies wholly in view on the first frame.
        const QPointF centre(40 + random.bounded(kView.width() - 80.0),
                             40 + random.bounded(kView.height() - 80.0));
        const double radius = 12 + random.bounded(28.0);
        // bounded(25) gives 0 to 24, hence 16 to 40 corners. Dotted borders fall on i = 5, 15, 25
        // and holes on i = 0, 10, 20, so no polygon has both.
        Polygon polygon{
            .outer = ringAround(camera, centre, radius, 16 + random.bounded(25), random),
            .fill = kFill,
            .borderWidth = 2,
            .borderColor = kBorder,
            .borderPattern = i % 10 == 5 ? StrokePattern::Dotted : StrokePattern::Solid};
        if (i % 10 == 0) {
            // The hole cannot touch the outer ring: for a radius of 20 px its corners are at most
            // 6 px from the centre, while the outer corners are at least 14 px away.
            polygon.holes.push_back(ringAround(camera, centre, radius * 0.3, 12, random));
        }
        BarePolygon bare{.dotted = polygon.borderPattern == StrokePattern::Dotted};
        // The outer ring and the hole run the same way round, so a winding fill would paint the
        // hole over.
        bare.path.setFillRule(Qt::OddEvenFill);
        bare.path.addPolygon(onScreen(camera, polygon.outer));
        // Filling closes an open ring by itself, but stroking does not: without this the border
        // would lack its last edge.
        bare.path.closeSubpath();
        for (const auto& hole : polygon.holes) {
            bare.path.addPolygon(onScreen(camera, hole));
            bare.path.closeSubpath();
        }
        fixture->bare.push_back(std::move(bare));
        polygons.push_back(std::move(polygon));
    }
    fixture->layers.add(std::make_unique<PolygonLayer>(std::move(polygons)));
}

// Clears the target and sets antialiasing just as the bare redraw does, so that both timings bear
// the same cost around the drawing.
void paintFrame(const MapCamera& camera) {
    fixture->target.fill(Qt::white);
    QPainter painter(&fixture->target);
    painter.setRenderHint(QPainter::Antialiasing);
    fixture->layers.paint(painter, camera);
}

// Paints every frame until the tile layer has every tile of the pan in memory.
void warmTiles(TileLayer& tiles) {
    for (int round = 0; round < 200; ++round) {
        // A tile missing from several frames is counted once for each; only a sum of zero matters.
        int pending = 0;
        for (const MapCamera& camera : fixture->frames) {
            paintFrame(camera);
            pending += tiles.pendingCount();
        }
        if (pending == 0) {
            return;
        }
        // The tiles arrive through the event loop, so painting again without running it would find
        // the same ones pending. With 200 rounds of 50 ms the wait is at least 10 seconds before
        // giving up.
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
    std::fprintf(stderr, "the tiles did not all load from the local server\n");
    std::exit(1);
}

// Looks up and places the tiles of each frame ahead of time, so that the bare redraw times drawing
// alone. It must follow warmTiles(), since it takes images only from the loader's memory and ends
// the program if one is absent.
void prepareBareTiles(const TileUrlTemplate& urls) {
    for (const MapCamera& camera : fixture->frames) {
        std::vector<BareTile> tiles;
        const int zoom = int(std::lround(camera.zoom()));
        const QPointF centre = MapCamera::projectAtZoom(camera.center(), zoom);
        const QPointF half(camera.size().width() / 2.0, camera.size().height() / 2.0);
        for (const TileId& tile : TileCoverage::tilesAround(camera, zoom, 0)) {
            auto image = fixture->loader->memoryTile(urls.urlFor(tile));
            if (!image) {
                std::fprintf(stderr, "a tile is not in memory\n");
                std::exit(1);
            }
            // Both points are in world pixels at the tile zoom, and half moves the origin to the
            // view's corner. With tile.x = 100 and a centre at x = 25,700, the left edge is 25,600
            // - 25,700 + 960 = 860 px. The camera zoom is a whole 15, so tiles are drawn at their
            // own 256 px size.
            const QPointF corner = QPointF(tile.x * 256.0, tile.y * 256.0) - centre + half;
            tiles.push_back({QRectF(corner, QSizeF(256, 256)), *image});
        }
        fixture->bareTiles.push_back(std::move(tiles));
    }
}

// The order matters: the loader comes before the layer that refers to it, and the frames before
// the steps that walk them. Tiles are warmed before the polygons are added, so the warming rounds
// do not paint 10,000 polygons each time.
void prepare() {
    fixture = new Fixture;
    TileLoaderSettings settings;
    settings.diskFolder = fixture->tileFolder.path();
    fixture->loader = std::make_unique<TileLoader>(std::move(settings));
    const MapCamera start({-41.2865, 174.7762}, 15.0, 0.0, QSizeF(kView));
    const QPointF middle(kView.width() / 2.0, kView.height() / 2.0);
    for (int frame = 0; frame < kFrames; ++frame) {
        // Holds the starting centre at a point 8 px further right on each frame, so the map moves
        // right: frame 0 is the starting view and frame 119 is 952 px along.
        fixture->frames.push_back(
            start.withPositionAt(start.center(), middle + QPointF(kStepPixels * frame, 0)));
    }
    auto tiles = std::make_unique<TileLayer>(
        TileLayerOptions{.urlTemplate = fixture->server.urlTemplate(),
                         .userAgentPackageName = QStringLiteral("com.example.bench")},
        *fixture->loader);
    // The group takes ownership on the next line, so the plain pointer is kept for warmTiles().
    TileLayer* tileLayer = tiles.get();
    fixture->layers.add(std::move(tiles));
    warmTiles(*tileLayer);
    makePolygons();
    prepareBareTiles(TileUrlTemplate(fixture->server.urlTemplate()));
}

// One iteration is the whole pan, and the time reported is its mean per frame. The second pass
// begins with a jump back from the last frame to the first; the better of the two passes goes into
// the ratio.
void BM_LayersPanning(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const MapCamera& camera : fixture->frames) {
            paintFrame(camera);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
            / kFrames;
        layerSeconds = std::min(layerSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

void BM_BareRedraw(benchmark::State& state) {
    // The pens repeat the colour and width of the layer's polygons, or the two sides would not
    // stroke the same borders.
    const QPen solid(kBorder, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen dotted(kBorder, 2, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            fixture->target.fill(Qt::white);
            QPainter painter(&fixture->target);
            painter.setRenderHint(QPainter::Antialiasing);
            for (const BareTile& tile : fixture->bareTiles[frame]) {
                painter.drawImage(tile.place, tile.image);
            }
            // Comes after the tiles, which are already placed for this frame, while the paths are
            // still where frame 0 had them: at frame 10 they move by 80 px.
            painter.translate(kStepPixels * frame, 0);
            for (const BarePolygon& polygon : fixture->bare) {
                painter.fillPath(polygon.path, kFill);
                painter.strokePath(polygon.path, polygon.dotted ? dotted : solid);
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
            / kFrames;
        bareSeconds = std::min(bareSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

// A line of a million vertices drawn afresh in the same view at each zoom from 8 to 16: the
// simplification for a zoom is worked out on its first frame, so the next frame at that zoom
// (the one timed) draws only what the zoom can show.
std::vector<LatLng> millionVertexSpiral(const MapCamera& camera) {
    std::vector<LatLng> points;
    points.reserve(1'000'000);
    const QPointF middle(kView.width() / 2.0, kView.height() / 2.0);
    for (int i = 0; i < 1'000'000; ++i) {
        // The line makes about 80 turns out to a radius of 500 px, which fits the 1080 px height
        // at the starting zoom of 15. Neighbouring vertices are at most about a quarter of a pixel
        // apart, so most of them cannot be told apart on screen.
        const double turn = i * 0.0005;
        const double reach = 500.0 * i / 1'000'000.0;
        points.push_back(
            camera.positionFor(middle + QPointF(reach * std::cos(turn), reach * std::sin(turn))));
    }
    return points;
}

double millionVertexFrameSeconds = 0.0;

void BM_MillionVertexLineFrame(benchmark::State& state) {
    const MapCamera start = fixture->frames.front();
    PolylineLayer line(
        {Polyline{.points = millionVertexSpiral(start), .style = {.width = 2, .color = kBorder}}});
    for (auto _ : state) {
        double slowest = 0.0;
        // Whole steps are exact in a double, so zoom 16 is included and nine zooms are timed. The
        // spiral's radius goes from about 4 px at zoom 8 to 1000 px at zoom 16, where it runs past
        // the view.
        for (double zoom = 8.0; zoom <= 16.0; zoom += 1.0) {
            const MapCamera camera = start.withZoom(zoom);
            fixture->target.fill(Qt::white);
            QPainter painter(&fixture->target);
            line.paint(painter, camera);  // works out the zoom's simplification
            // Another zoom in between, so that the timed frame draws afresh.
            line.paint(painter, camera.withZoom(zoom + 0.5));
            const auto from = std::chrono::steady_clock::now();
            line.paint(painter, camera);
            slowest = std::max(
                slowest,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count());
        }
        millionVertexFrameSeconds = slowest;
        state.SetIterationTime(slowest);
    }
}

// The iterations are fixed because a single one already paints 120 full frames; otherwise the
// library would choose the count itself.
BENCHMARK(BM_LayersPanning)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRedraw)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MillionVertexLineFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void report() {
    std::printf(
        "%d polygons over cached tiles at 1920 x 1080, %d pan frames of 8 px, best mean "
        "frame:\n",
        kPolygons, kFrames);
    bench::printRatio("layers / bare redraw of paths and tiles", layerSeconds / bareSeconds,
                      kRatioGoal);
    // A goal of 1.0 is the whole frame interval: a mean of 5 ms would give 0.3.
    bench::printRatio("layers' frame / 16.7 ms frame of 60 fps", layerSeconds / kFrameAt60Hz, 1.0);
    std::printf("%-44s %.1f ms\n", "slowest fresh frame of a 1,000,000-vertex line",
                millionVertexFrameSeconds * 1000.0);
    // The cast rests on the order in prepare(): the tile layer is added first, at index 0, and the
    // polygon layer second. The counts must be read before clear() destroys the layer.
    const auto* polygons = static_cast<const PolygonLayer*>(fixture->layers.at(1));
    std::printf("%-44s %d whole, %d strips\n", "polygon layer drawings in all runs",
                polygons->raster().drawings(), polygons->raster().stripDrawings());
    // The layers go before the loader, as the tile layer refers to it.
    fixture->layers.clear();
    fixture->loader.reset();
    delete fixture;
}

}  // namespace

int main(int argc, char** argv) {
    return tarnwell::bench::runGuiBenchmarks(argc, argv, prepare, report);
}
