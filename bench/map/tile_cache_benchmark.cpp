// The tiles of a 1280 × 720 map view at zoom 15 through the shared tile loader: a miss (empty
// caches: fetched from the local server over loopback, decoded, stored) against a disk hit
// (memory cache empty) and a memory hit, and the disk hit against a bare QFile read and QImage
// decode of the same bodies. Prints the ratios and the goals.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "local_tile_server.h"
#include "mapview/map_camera.h"
#include "mapview/tile_coverage.h"
#include "mapview/tile_loader.h"
#include "mapview/tile_url_privacy.h"
#include "mapview/tile_url_template.h"

namespace {

using namespace tarnwell;
using mapview::TileId;
using mapview::TileLoader;

constexpr double kDiskGoal = 0.5;
constexpr double kMemoryGoal = 0.05;
const QByteArray kBenchAgent = "com.example.bench (Tarnwell 0.0.0)";

struct Fixture {
    bench::LocalTileServer server;
    QList<QUrl> urls;
    QTemporaryDir warmFolder;
    std::unique_ptr<TileLoader> warm;  // its disk cache holds every tile
    QTemporaryDir bareFolder;          // the same bodies as plain files
};

Fixture* fixture = nullptr;
double missSeconds = 1e9;
double diskSeconds = 1e9;
double memorySeconds = 1e9;
double bareSeconds = 1e9;

void chooseTiles() {
    const mapview::MapCamera camera({51.5, -0.12}, 15.0, 0.0, QSizeF(1280, 720));
    const mapview::TileUrlTemplate urls(fixture->server.urlTemplate());
    for (const TileId& tile : mapview::TileCoverage::tilesAround(camera, 15, 0)) {
        fixture->urls.append(urls.urlFor(tile));
    }
}

std::unique_ptr<TileLoader> loaderIn(const QString& folder) {
    mapview::TileLoaderSettings settings;
    settings.diskFolder = folder;
    return std::make_unique<TileLoader>(std::move(settings));
}

// Asks for every tile and waits until each has come; false when one did not.
bool loadAll(TileLoader& loader) {
    QEventLoop loop;
    int answers = 0;
    bool allLoaded = true;
    QObject::connect(&loader, &TileLoader::tileLoaded, &loop, [&] {
        if (++answers == fixture->urls.size()) {
            loop.quit();
        }
    });
    QObject::connect(&loader, &TileLoader::tileFailed, &loop, [&] {
        allLoaded = false;
        if (++answers == fixture->urls.size()) {
            loop.quit();
        }
    });
    int waiting = 0;
    for (const QUrl& url : fixture->urls) {
        waiting += loader.request(url, kBenchAgent, &loop).pending ? 1 : 0;
    }
    if (waiting < fixture->urls.size()) {
        return false;
    }
    loop.exec();
    return allLoaded;
}

// Asks for every tile; false when one was not there at once.
bool lookUpAll(TileLoader& loader) {
    bool all = true;
    for (const QUrl& url : fixture->urls) {
        all = loader.request(url, kBenchAgent, fixture).image.has_value() && all;
    }
    return all;
}

void writeBareFiles() {
    for (const QUrl& url : fixture->urls) {
        const QString name = mapview::TileUrlPrivacy::cacheFileName(url);
        auto found = fixture->warm->memoryTile(url);
        QFile file(fixture->bareFolder.filePath(name));
        file.open(QIODevice::WriteOnly);
        // The body as the server sent it: fetched again, outside the timed part.
        httplib::Client client("127.0.0.1", url.port());
        auto response =
            client.Get(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString());
        if (!found || !response) {
            std::fprintf(stderr, "a tile for the bare read is missing\n");
            std::exit(1);
        }
        file.write(response->body.data(), qint64(response->body.size()));
    }
}

void prepare() {
    fixture = new Fixture;
    chooseTiles();
    fixture->warm = loaderIn(fixture->warmFolder.path());
    if (!loadAll(*fixture->warm)) {
        std::fprintf(stderr, "the tiles did not load from the local server\n");
        std::exit(1);
    }
    writeBareFiles();
}

template <typename Work>
double timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    if (!work()) {
        std::fprintf(stderr, "a tile went missing in a timed run\n");
        std::exit(1);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Miss(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir empty;
        auto loader = loaderIn(empty.path());
        const double seconds = timed([&] { return loadAll(*loader); });
        missSeconds = std::min(missSeconds, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["tiles"] = double(fixture->urls.size());
}

void BM_DiskHit(benchmark::State& state) {
    for (auto _ : state) {
        fixture->warm->clearMemory();
        const double seconds = timed([] { return lookUpAll(*fixture->warm); });
        diskSeconds = std::min(diskSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

void BM_MemoryHit(benchmark::State& state) {
    lookUpAll(*fixture->warm);
    for (auto _ : state) {
        const double seconds = timed([] { return lookUpAll(*fixture->warm); });
        memorySeconds = std::min(memorySeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

// The decoded tiles are kept until the next run, as the memory cache keeps them: memory that is
// handed back and faulted in again costs as much as the decoding here.
void BM_BareFileReadAndDecode(benchmark::State& state) {
    QList<QImage> kept;
    for (auto _ : state) {
        kept.clear();
        const double seconds = timed([&kept] {
            for (const QUrl& url : fixture->urls) {
                QFile file(
                    fixture->bareFolder.filePath(mapview::TileUrlPrivacy::cacheFileName(url)));
                if (!file.open(QIODevice::ReadOnly)) {
                    return false;
                }
                kept.append(QImage::fromData(file.readAll()));
                if (kept.last().isNull()) {
                    return false;
                }
            }
            return true;
        });
        bareSeconds = std::min(bareSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

BENCHMARK(BM_Miss)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiskHit)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryHit)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareFileReadAndDecode)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void printRatio(const char* what, double ratio, double goal) {
    std::printf("%-40s %.4f (goal at most %.2f: %s)\n", what, ratio, goal,
                ratio <= goal ? "met" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("%lld tiles of a 1280 x 720 view at zoom 15, best run of each:\n",
                static_cast<long long>(fixture->urls.size()));
    printRatio("disk hit / miss", diskSeconds / missSeconds, kDiskGoal);
    printRatio("memory hit / miss", memorySeconds / missSeconds, kMemoryGoal);
    std::printf("%-40s %.2f\n", "disk hit / bare QFile read and decode", diskSeconds / bareSeconds);
    fixture->warm.reset();
    delete fixture;
    return 0;
}
