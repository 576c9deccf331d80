// 100,000 markers of three 42 × 42 looks, all visible in a 1280 × 720 view turned 30°, drawn by
// the marker layer into an image, against a bare loop of drawPixmap of the same pixmaps at the
// same device points, worked out beforehand. Prints the ratio and its goal, and for information
// the ratio against 1-pixel drawPoints of the same points.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <chrono>
#include <cstdio>

#include "gui_benchmark_main.h"
#include "mapview/marker_layer.h"

namespace {

using namespace tarnwell;
using namespace tarnwell::mapview;

constexpr int kMarkers = 100'000;
constexpr double kGoal = 3.0;
const QSize kView(1280, 720);

// The vectors corners, lookOf and points run in parallel: index i in each belongs to the marker
// made in round i of prepare.
struct Fixture {
    MapCamera camera{{-41.2865, 174.7762}, 15.0, 30.0, QSizeF(kView)};
    std::vector<std::shared_ptr<const MarkerLook>> looks;
    std::vector<QPixmap> pixmaps;
    std::unique_ptr<MarkerLayer> layer;
    std::vector<QPointF> corners;  // of each marker's box, on the screen
    std::vector<int> lookOf;
    std::vector<QPointF> points;
    QImage target{kView, QImage::Format_ARGB32_Premultiplied};
};

Fixture* fixture = nullptr;
// Best time of each benchmark in seconds, starting high enough for the first timing to replace it.
double layerSeconds = 1e9;
double bareSeconds = 1e9;
double pointsSeconds = 1e9;

// A filled circle with a white rim. In a 42 × 42 box the ellipse spans 2 to 40, and the 3-pixel
// pen adds 1.5 on each side, so the rim ends at 0.5 and 41.5 and is not cut off. The colour is
// captured by value because the painting function can be called after this one has returned.
std::shared_ptr<const MarkerLook> disc(QColor colour) {
    return MarkerLook::painted([colour](QPainter& painter, QSizeF box) {
        painter.setPen(QPen(Qt::white, 3));
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(QPointF(2, 2), box - QSizeF(4, 4)));
    });
}

void prepare() {
    fixture = new Fixture;
    fixture->looks = {disc(QColor(0xD3, 0x2F, 0x2F)), disc(QColor(0x19, 0x76, 0xD2)),
                      disc(QColor(0x38, 0x8E, 0x3C))};
    for (const auto& look : fixture->looks) {
        // The bare loop draws pixmaps rendered from the layer's own looks, at the same size and a
        // device pixel ratio of 1, so both sides copy equal pixels.
        fixture->pixmaps.push_back(*look->render(QSize(42, 42), 1.0));
    }
    QRandomGenerator random(53);
    std::vector<Marker> markers;
    markers.reserve(kMarkers);
    for (int i = 0; i < kMarkers; ++i) {
        // Bottom-centre anchors whose whole box lies in the view.
        const QPointF point(21 + random.bounded(kView.width() - 42.0),
                            42 + random.bounded(kView.height() - 42.0));
        // Neighbouring markers differ in look, so both the layer and the bare loop meet a change
        // of pixmap at every marker.
        const int look = i % 3;
        const LatLng position = fixture->camera.positionFor(point);
        markers.push_back({.position = position, .look = fixture->looks[look]});
        // Projects the position back instead of reusing the point, so the bare loop draws where
        // the camera places the marker, rounding included.
        const QPointF placed = fixture->camera.screenPointFor(position);
        fixture->points.push_back(placed);
        // From the bottom-centre anchor to the top-left corner that drawPixmap expects: an anchor
        // at (100, 200) gives (79, 158).
        fixture->corners.push_back(placed - QPointF(21, 42));
        fixture->lookOf.push_back(look);
    }
    fixture->layer = std::make_unique<MarkerLayer>(std::move(markers));
}

// Times one frame drawn on a freshly cleared image. The inner scope ends the painter before the
// clock is read, so its finishing work counts, while the clearing does not.
template <typename Draw>
double timedFrame(Draw draw) {
    fixture->target.fill(Qt::white);
    const auto start = std::chrono::steady_clock::now();
    {
        QPainter painter(&fixture->target);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_MarkerLayer(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds =
            timedFrame([](QPainter& painter) { fixture->layer->paint(painter, fixture->camera); });
        layerSeconds = std::min(layerSeconds, seconds);
        state.SetIterationTime(seconds);
    }
    // The ratio means something only if the layer drew every marker, as the bare loop does. The
    // last frame's count is checked outside the timing, and a shortfall ends the program before
    // any ratio is printed.
    if (fixture->layer->lastPaintedCount() != kMarkers) {
        std::fprintf(stderr, "the layer drew %d markers\n", fixture->layer->lastPaintedCount());
        std::exit(1);
    }
}

// The lower bound to compare with: no projection, no visibility test, only the prepared corners
// and pixmaps in marker order.
void BM_BareDrawPixmap(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = timedFrame([](QPainter& painter) {
            for (int i = 0; i < kMarkers; ++i) {
                painter.drawPixmap(fixture->corners[i], fixture->pixmaps[fixture->lookOf[i]]);
            }
        });
        bareSeconds = std::min(bareSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

// One drawPoints call for all the anchors; it serves only the informational ratio, which has no
// goal.
void BM_OnePixelPoints(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = timedFrame([](QPainter& painter) {
            painter.setPen(QPen(Qt::black, 1));
            painter.drawPoints(fixture->points.data(), int(fixture->points.size()));
        });
        pointsSeconds = std::min(pointsSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

BENCHMARK(BM_MarkerLayer)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDrawPixmap)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnePixelPoints)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void report() {
    std::printf(
        "%d markers of 3 looks, 42 x 42, in a 1280 x 720 view turned 30 degrees, best run:\n",
        kMarkers);
    bench::printRatio("marker layer / bare drawPixmap loop", layerSeconds / bareSeconds, kGoal);
    std::printf("%-44s %.2f\n", "marker layer / 1-pixel drawPoints", layerSeconds / pointsSeconds);
    // Called while the QGuiApplication still exists, which the pixmaps held by the fixture need.
    delete fixture;
}

}  // namespace

int main(int argc, char** argv) {
    return tarnwell::bench::runGuiBenchmarks(argc, argv, prepare, report);
}
