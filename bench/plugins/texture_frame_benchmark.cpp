// One 1280 × 720 camera frame on its way from a plug-in to the screen: the plug-in marks it, the
// engine tells the module on its thread, the module copies it and converts it for painting.
// Reported as a ratio of a 30 fps frame interval (33.3 ms); the goal is at most 0.2, so that a
// preview keeps up with its camera with time to spare for the rest of the frame.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <chrono>

#include "core/platform/platform_textures.h"
#include "frame_texture.h"
#include "quillmere/src/custom_widgets/media/texture_view.h"
#include "texture_table.h"

namespace {

using namespace tarnwell;

constexpr double kFrameIntervalMs = 1000.0 / 30.0;

void frameToPaint(benchmark::State& state) {
    engine::TextureTable table;
    PlatformTextures::setRegistrar(table.registrar());
    PlatformTextures textures;
    plugins::FrameTexture texture(table.registrar());
    // Two frames by turns, so that no copy can be skipped as unchanged.
    QImage frames[2] = {QImage(1280, 720, QImage::Format_RGBA8888),
                        QImage(1280, 720, QImage::Format_RGBA8888)};
    frames[0].fill(QColor(200, 40, 40));
    frames[1].fill(QColor(40, 40, 200));
    int notices = 0;
    auto subscription = textures.subscribe(texture.id(), [&notices] { ++notices; });

    const auto started = std::chrono::steady_clock::now();
    int frame = 0;
    for (auto _ : state) {
        texture.setFrame(frames[frame++ % 2]);
        // The notice, on this the engine's thread.
        QCoreApplication::sendPostedEvents();
        const QImage painted =
            quillmere::TextureView::paintable(textures.latestFrame(texture.id()));
        benchmark::DoNotOptimize(painted.constBits());
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - started;
    state.counters["frame_ratio"] = elapsed.count() / double(state.iterations()) / kFrameIntervalMs;
    state.counters["notices"] = notices;
    subscription.reset();
    PlatformTextures::setRegistrar(nullptr);
}
BENCHMARK(frameToPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
