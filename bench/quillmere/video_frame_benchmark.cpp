// One frame of a 1280 × 720 clip at 30 frames a second through the viewer's path: libmpv steps
// to the next frame, the video output plug-in renders it in software into its frame texture on
// its own thread, the engine's texture table hands the module a copy, and the copy is made ready
// for painting. The wall time of that whole step is reported as a ratio of the clip's frame
// interval (33.3 ms), the mean and the worst of the runs; the goal is at most 0.5. Decoding the
// frame is part of the step, as it is while a video plays.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <clocale>
#include <string>

#include "quillmere/src/core/mpv_client_library.h"
#include "quillmere/src/core/mpv_video_player.h"
#include "quillmere/src/custom_widgets/media/texture_view.h"
#include "software_video_output.h"
#include "support/test_media.h"
#include "texture_table.h"

namespace {

constexpr double kVideoFrameIntervalMs = 1000.0 / 30.0;

struct VideoFrameWait {
    QEventLoop loop;
    bool marked = false;
};

void videoFrameMarked(std::int64_t, void* userData) {
    auto* wait = static_cast<VideoFrameWait*>(userData);
    wait->marked = true;
    wait->loop.quit();
}

void videoFrameCopied(const uint8_t* rgba, size_t width, size_t height, void* userData) {
    auto* copy = static_cast<QImage*>(userData);
    *copy = QImage(rgba, static_cast<int>(width), static_cast<int>(height),
                   static_cast<int>(width * 4), QImage::Format_RGBA8888)
                .copy();
}

// Until the texture has been marked since the last call, or the time ran out.
bool waitForVideoFrame(VideoFrameWait& wait) {
    if (!wait.marked) {
        QTimer::singleShot(10000, &wait.loop, &QEventLoop::quit);
        wait.loop.exec();
    }
    const bool marked = wait.marked;
    wait.marked = false;
    return marked;
}

void videoFrameOfA720pClip(benchmark::State& state) {
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir folder;
    const QString clip = folder.filePath(QStringLiteral("clip.mp4"));
    quillmere::testing::encodeVideo(
        clip, QStringLiteral("av://lavfi:testsrc=duration=20:size=1280x720:rate=30"));
    tarnwell::engine::TextureTable table;
    quillmere::MpvVideoPlayer player;
    tarnwell::plugins::SoftwareVideoOutput output(player.handle().get(), table.registrar(),
                                                  QSize(1920, 1080));
    if (!output.start()) {
        state.SkipWithError("no render context");
        return;
    }
    VideoFrameWait wait;
    const std::int64_t subscription = table.subscribe(output.textureId(), &videoFrameMarked, &wait);
    player.open(clip);
    if (!waitForVideoFrame(wait)) {
        state.SkipWithError("the clip shows no frame");
        return;
    }
    const quillmere::MpvClientLibrary& mpv = *quillmere::MpvClientLibrary::instance();
    // A frame step otherwise waits for the frame's presentation time, which would measure the
    // clip's pace rather than the work of showing a frame.
    mpv.setPropertyString(player.handle().get(), "untimed", "yes");
    QImage previous;
    double worstMs = 0;
    double totalMs = 0;
    int frames = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const char* step[] = {"frame-step", nullptr};
        mpv.command(player.handle().get(), step);
        // A redraw of the frame before also marks the texture: the step ends at a new frame
        // (the comparison is timed too, which only counts against the goal).
        QImage painted;
        bool shown = true;
        do {
            shown = waitForVideoFrame(wait);
            QImage copy;
            table.copyFrame(output.textureId(), &videoFrameCopied, &copy);
            painted = quillmere::TextureView::paintable(copy);
        } while (shown && painted == previous);
        if (!shown) {
            state.SkipWithError(("no frame after " + std::to_string(frames)).c_str());
            break;
        }
        benchmark::DoNotOptimize(painted.constBits());
        previous = painted;
        const double elapsedMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(elapsedMs / 1000.0);
        worstMs = std::max(worstMs, elapsedMs);
        totalMs += elapsedMs;
        ++frames;
    }
    table.unsubscribe(subscription);
    if (frames > 0) {
        state.counters["frame_ratio_mean"] = totalMs / frames / kVideoFrameIntervalMs;
        state.counters["frame_ratio_worst"] = worstMs / kVideoFrameIntervalMs;
        state.counters["goal_at_most"] = 0.5;
    }
}

BENCHMARK(videoFrameOfA720pClip)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
