// The save of one 4000 × 3000 photo as the shutter does it, through the real EXIF and gallery
// plug-ins on an engine messenger: the EXIF write, the gallery copy and the copy to the answer's
// path. Reported as a ratio of three plain copies of the same file, the least the save must
// move; the goal is at most 2.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>

#include "core/platform/platform_channel.h"
#include "core/services/device/exif_service.h"
#include "core/services/device/gallery_service.h"
#include "library_saver/library_saver_plugin.h"
#include "message_router.h"
#include "metadata_exif/metadata_exif_plugin.h"
#include "quillmere/src/custom_widgets/media/save_media_to_gallery_and_app.h"

namespace {

using namespace tarnwell;

// Blocks until the task has finished while still running an event loop, so that replies delivered
// through the loop can resume it.
void runPhotoSaveToEnd(QCoro::Task<void> task) {
    QEventLoop loop;
    bool done = false;
    // The task and both pointers come in as parameters, not captures, so they are kept in the
    // coroutine's own frame across the suspension.
    auto finished = [](QCoro::Task<void> running, bool* flag,
                       QEventLoop* waiting) -> QCoro::Task<void> {
        co_await std::move(running);
        *flag = true;
        waiting->quit();
    };
    auto outer = finished(std::move(task), &done, &loop);
    // A QCoro task starts running at once and may be finished already. Its quit() would then have
    // come before exec(), where it has no effect, and the loop would wait forever without this
    // check.
    if (!done) {
        loop.exec();
    }
}

double millisecondsSince(std::chrono::steady_clock::time_point started) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
        .count();
}

void photoSave(benchmark::State& state) {
    QTemporaryDir home;
    // Set before the plug-ins are registered and removed at the end. A pictures folder looked up
    // through this variable lies in the temporary folder and is deleted with it.
    qputenv("XDG_PICTURES_DIR", home.filePath("Pictures").toUtf8());
    engine::MessageRouter router;
    TwPluginRegistrar gallery{"library_saver", router.messenger(), nullptr};
    TwPluginRegistrar exif{"metadata_exif", router.messenger(), nullptr};
    LibrarySaverPluginRegisterWithRegistrar(&gallery);
    MetadataExifPluginRegisterWithRegistrar(&exif);
    PlatformChannel::setMessenger(router.messenger());

    const QString original = home.filePath("original.jpg");
    QImage picture(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // The fine pattern keeps the JPEG from shrinking to almost nothing, as a flat picture
            // would. The product reaches at most 3999 * 2999 = 11,993,001, well within an int.
            line[x] = qRgb(x % 256, y % 256, (x * y) % 256);
        }
    }
    picture.save(original, "JPEG", 90);
    const quillmere::MediaSavingServices services{std::make_shared<ExifService>(),
                                                  std::make_shared<GalleryService>(), nullptr};
    double saving = 0;
    double copying = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each round needs names of its own, because QFile::copy does not overwrite an existing
        // file. Round 3 uses camera_3.jpg, media/photos/3.jpg and plain_3_0.jpg to plain_3_2.jpg.
        const QString camera = home.filePath(QStringLiteral("camera_%1.jpg").arg(round));
        QFile::copy(original, camera);
        const QString target = home.filePath(QStringLiteral("media/photos/%1.jpg").arg(round));
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        runPhotoSaveToEnd(quillmere::saveImageToDeviceGalleryAndApp(
            {camera, target, quillmere::Position{.latitude = -41.3, .longitude = 174.8}, {}, 6},
            services));
        saving += millisecondsSince(started);

        state.PauseTiming();
        // The baseline has its own clock and runs while the benchmark's timing is paused, so it
        // does not enter the reported time. It copies the camera file after the save and relies on
        // that file still being there.
        const auto copyStarted = std::chrono::steady_clock::now();
        for (int copy = 0; copy < 3; ++copy) {
            QFile::copy(camera,
                        home.filePath(QStringLiteral("plain_%1_%2.jpg").arg(round).arg(copy)));
        }
        copying += millisecondsSince(copyStarted);
        ++round;
        state.ResumeTiming();
    }
    // A ratio of sums over the rounds, not a mean of ratios: 600 ms of saving against 400 ms of
    // copying gives 1.5.
    state.counters["save_to_three_copies"] = saving / copying;
    // The router is a local of this function, so the channel must let go of its messenger before
    // the router is destroyed.
    PlatformChannel::setMessenger(nullptr);
    qunsetenv("XDG_PICTURES_DIR");
}
BENCHMARK(photoSave)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the application object, whose constructor picks the platform plug-in.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
