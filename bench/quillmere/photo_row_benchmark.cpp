// The UI thread's share of showing a photo question's row of eight 4000 × 3000 photos that have
// no thumbnail files yet: building the tiles, showing them and drawing the first frame, while
// the photos are decoded and the thumbnails cut on workers. The UI thread's CPU time is reported
// as a ratio of one frame at 60 Hz (16.7 ms), the mean and the worst of the runs; the goal is at
// most 1. The wall time is given beside it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>
#include <chrono>
#include <ctime>
#include <vector>

#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/element_widgets/photo_question/photo_thumbnail_row.h"
#include "quillmere/src/models/photo_item.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace {

constexpr double kPhotoRowFrameMs = 1000.0 / 60.0;
constexpr int kPhotoRowCount = 8;

// The UI thread's own time: the workers decoding meanwhile share the cores and would otherwise
// be counted against it.
double photoRowThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::vector<quillmere::PhotoItem> writePhotoRowPhotos(const QTemporaryDir& folder) {
    QImage picture(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
        }
    }
    std::vector<quillmere::PhotoItem> photos;
    for (int index = 0; index < kPhotoRowCount; ++index) {
        const QString path = folder.filePath(QStringLiteral("photo%1.jpg").arg(index));
        picture.save(path, "JPEG", 90);
        photos.emplace_back(path, quillmere::DateTime::local(2024, 1, 5, 10, index));
    }
    return photos;
}

void photoRowOfLargePhotos(benchmark::State& state) {
    QTemporaryDir folder;
    const std::vector<quillmere::PhotoItem> photos = writePhotoRowPhotos(folder);
    const quillmere::MediaPathGuard guard(folder.path());
    const quillmere::EngineTheme theme;
    double worstMs = 0;
    double totalMs = 0;
    double wallMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QThreadPool::globalInstance()->waitForDone();
        for (const quillmere::PhotoItem& photo : photos) {
            QFile::remove(photo.thumbnailPath());
        }
        QWidget window;
        window.resize(800, 400);
        window.show();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        const auto started = std::chrono::steady_clock::now();
        const double threadStarted = photoRowThreadMs();
        auto* row = new quillmere::PhotoThumbnailRow(photos, 800, guard, theme, &window);
        row->show();
        row->repaint();
        QCoreApplication::processEvents();
        const double elapsed = photoRowThreadMs() - threadStarted;
        wallMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        worstMs = std::max(worstMs, elapsed);
        totalMs += elapsed;

        state.PauseTiming();
        delete row;
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    const double meanMs = totalMs / static_cast<double>(state.iterations());
    state.counters["ui_thread_ms"] = meanMs;
    state.counters["wall_ms"] = wallMs / static_cast<double>(state.iterations());
    state.counters["frame_ratio"] = meanMs / kPhotoRowFrameMs;
    state.counters["worst_frame_ratio"] = worstMs / kPhotoRowFrameMs;
}

BENCHMARK(photoRowOfLargePhotos)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
