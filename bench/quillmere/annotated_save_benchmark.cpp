// Saving a drawing on a 4000 × 3000 photo as the drawing screen does (the strokes scaled up from
// the canvas and drawn onto the decoded photo the canvas holds, then encoded as a JPEG of
// quality 100), against encoding the decoded photo alone at the same quality. Prints the ratio
// and its goal: at most 1.5. The photo is decoded when the screen opens, not when it saves: each
// run starts from a fresh copy of it, made before the clock starts.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <limits>

#include "quillmere/src/custom_widgets/media/jpeg_encoder.h"
#include "quillmere/src/custom_widgets/media/painting_controller.h"

namespace {

using namespace quillmere;

constexpr double kAnnotatedSaveGoal = 1.5;
const QSize kPhotoSize(4000, 3000);
// The canvas as a phone shows the photo.
const QSizeF kShownCanvas(390, 292.5);

double annotatedSeconds = std::numeric_limits<double>::infinity();
double encodeSeconds = std::numeric_limits<double>::infinity();

// A photo-like picture: gradients, so the encoder has real detail to work on.
QImage makePhoto() {
    QImage photo(kPhotoSize, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, kPhotoSize.width(), kPhotoSize.height());
    sky.setColorAt(0, QColor(0x4A, 0x90, 0xD9));
    sky.setColorAt(0.5, QColor(0xE8, 0xD3, 0x9A));
    sky.setColorAt(1, QColor(0x2E, 0x6B, 0x2F));
    painter.fillRect(photo.rect(), sky);
    for (int line = 0; line < 400; ++line) {
        painter.setPen(QPen(QColor::fromHsv(line * 7 % 360, 120, 200), 1 + line % 5));
        painter.drawLine(line * 10, 0, kPhotoSize.width() - line * 9, kPhotoSize.height());
    }
    return photo;
}

// A dozen strokes across the shown canvas, as a user marks up a photo.
void drawStrokes(PaintingController& controller) {
    for (int stroke = 0; stroke < 12; ++stroke) {
        FreeStyleDrawable drawable{{}, QColor(0xE6, 0x00, 0x60), 5};
        for (int point = 0; point < 60; ++point) {
            drawable.path.emplace_back(20 + point * 6, 20 + stroke * 22 + (point % 7) * 2);
        }
        controller.addDrawable(std::move(drawable));
    }
}

template <typename Work>
double timedSeconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RenderAndEncodeDrawing(benchmark::State& state) {
    const QImage photo = makePhoto();
    PaintingController controller;
    controller.setCanvasSize(kShownCanvas);
    drawStrokes(controller);
    for (auto _ : state) {
        controller.setBackground(photo.copy());
        QByteArray jpeg;
        const double seconds = timedSeconds([&controller, &jpeg] {
            jpeg = JpegEncoder::encode(controller.renderOntoBackground());
        });
        if (jpeg.isEmpty()) {
            std::fprintf(stderr, "the drawing was not encoded\n");
            std::exit(1);
        }
        annotatedSeconds = std::min(annotatedSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

void BM_RenderOnly(benchmark::State& state) {
    const QImage photo = makePhoto();
    PaintingController controller;
    controller.setCanvasSize(kShownCanvas);
    drawStrokes(controller);
    for (auto _ : state) {
        controller.setBackground(photo.copy());
        QImage image;
        const double seconds =
            timedSeconds([&controller, &image] { image = controller.renderOntoBackground(); });
        benchmark::DoNotOptimize(image.bits());
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_RenderOnly)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_EncodePhotoAlone(benchmark::State& state) {
    const QImage photo = makePhoto();
    for (auto _ : state) {
        QByteArray jpeg;
        const double seconds = timedSeconds([&photo, &jpeg] { jpeg = JpegEncoder::encode(photo); });
        benchmark::DoNotOptimize(jpeg.data());
        encodeSeconds = std::min(encodeSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

BENCHMARK(BM_RenderAndEncodeDrawing)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePhotoAlone)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double ratio = annotatedSeconds / encodeSeconds;
    std::printf("%dx%d photo, best run of each:\n", kPhotoSize.width(), kPhotoSize.height());
    std::printf("%-40s %.2f (goal at most %.2f: %s)\n", "render and encode / encode alone", ratio,
                kAnnotatedSaveGoal, ratio <= kAnnotatedSaveGoal ? "met" : "missed");
    return 0;
}
