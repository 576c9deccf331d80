// A track file of 100,000 records (100 runs of 1,000) read into the question's tracks, against a
// plain read of its bytes; and its KML export into a downloads folder, against a plain read of
// the same bytes and a write of them, flushed to disk as the export's files are. Prints the
// ratios and the goal of each: at most 5.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <limits>

#include "quillmere/src/custom_widgets/map/track_file_reader.h"
#include "quillmere/src/custom_widgets/map/track_kml_export.h"
#include "quillmere/src/custom_widgets/map/track_record_format.h"

namespace {

using namespace quillmere;

constexpr int kRuns = 100;
constexpr int kRecordsPerRun = 1000;
constexpr double kGoal = 5.0;

// Shared by all the benchmarks, which receive nothing but their state. The track file and the
// exports lie in the same temporary folder, which is removed when the fixture is deleted.
struct TrackBenchFixture {
    QTemporaryDir folder;
    QString trackPath;
    QString downloads;
    qint64 bytes = 0;
};

TrackBenchFixture* fixture = nullptr;
// Best times of the four benchmarks, kept here for main to compare. Infinity lets the first run
// replace the start value.
double readSeconds = std::numeric_limits<double>::infinity();
double plainReadSeconds = std::numeric_limits<double>::infinity();
double exportSeconds = std::numeric_limits<double>::infinity();
double plainReadWriteSeconds = std::numeric_limits<double>::infinity();

// A walk of a second per fix, a little over a day in all.
void writeTrackFile() {
    QByteArray text;
    const DateTime start = DateTime::local(2024, 3, 5, 6, 0, 0, 0);
    // Counts on across the run markers, so the second run begins at fix 1000 and place and time
    // continue where the first run ended.
    int fix = 0;
    for (int run = 0; run < kRuns; ++run) {
        text += TrackRecordFormat::kRunMarker;
        for (int record = 0; record < kRecordsPerRun; ++record, ++fix) {
            // Every fix differs a little from the one before: latitude goes from -41.28 to
            // -41.379999, and the third value cycles from 12 to 18.
            const Position position{-41.28 - fix * 1e-6, 174.77 + fix * 1.3e-6,
                                    12.0 + fix % 7,      3.5,
                                    double(fix % 360),   1.4};
            // The step is slightly over a second, so the fractions of a second vary too. The LL
            // suffix makes the product 64-bit: 99,999 steps are about 100 billion microseconds,
            // far beyond an int.
            const DateTime time = DateTime::fromMicrosecondsSinceEpoch(
                start.microsecondsSinceEpoch() + fix * 1'000'123LL, false);
            text += TrackRecordFormat::record(position, time);
        }
    }
    QFile file(fixture->trackPath);
    // A short write ends the program, since timings of a truncated file would mean nothing.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        std::fprintf(stderr, "the track file cannot be written\n");
        std::exit(1);
    }
    fixture->bytes = text.size();
}

// Times one call of the work. Results leave through the lambda's captures, so the callers decide
// what is destroyed outside the timed span.
template <typename Work>
double timedSeconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Lives on the stack of readTracksNow while the coroutine writes to it through a pointer, so that
// function must not return before done is set.
struct TrackReading {
    std::vector<Track> tracks;
    bool done = false;
    QEventLoop loop;
};

QCoro::Task<void> readIntoTracks(TrackReading* reading) {
    reading->tracks = co_await TrackFileReader::readTracks(fixture->trackPath);
    // Set before quit(), which does nothing when the loop is not running yet; the flag is what
    // tells readTracksNow not to enter it.
    reading->done = true;
    reading->loop.quit();
}

// As the question reads: on the reader's worker, awaited on the event loop.
std::vector<Track> readTracksNow() {
    TrackReading reading;
    QCoro::Task<void> task = readIntoTracks(&reading);
    if (!reading.done) {
        reading.loop.exec();
    }
    // A member is not moved implicitly on return, so without std::move all the tracks would be
    // copied inside the timed work.
    return std::move(reading.tracks);
}

QByteArray plainRead() {
    QFile file(fixture->trackPath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::exit(1);
    }
    return file.readAll();
}

void BM_ReadIntoTracks(benchmark::State& state) {
    std::size_t points = 0;
    for (auto _ : state) {
        // Declared outside the timed lambda so that freeing 100,000 points is not counted.
        std::vector<Track> tracks;
        const double seconds = timedSeconds([&tracks] { tracks = readTracksNow(); });
        points = 0;
        for (const Track& track : tracks) {
            points += track.size();
        }
        readSeconds = std::min(readSeconds, seconds);
        state.SetIterationTime(seconds);
    }
    // A reader that dropped records would look fast, so the last iteration must have given 100 *
    // 1,000 = 100,000 points or the program stops.
    if (points != std::size_t(kRuns) * kRecordsPerRun) {
        std::fprintf(stderr, "%zu points read\n", points);
        std::exit(1);
    }
    state.counters["points"] = double(points);
}

void BM_PlainRead(benchmark::State& state) {
    for (auto _ : state) {
        QByteArray bytes;
        const double seconds = timedSeconds([&bytes] { bytes = plainRead(); });
        // Keeps the compiler from treating the bytes as unused and dropping work.
        benchmark::DoNotOptimize(bytes.data());
        plainReadSeconds = std::min(plainReadSeconds, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["bytes"] = double(fixture->bytes);
}

void BM_KmlExport(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = timedSeconds([] {
            // A result that tests true means the export failed.
            if (TrackKmlExport::writeExport(fixture->trackPath, fixture->downloads)) {
                std::fprintf(stderr, "the export failed\n");
                std::exit(1);
            }
        });
        exportSeconds = std::min(exportSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

void BM_PlainReadAndWrite(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = timedSeconds([] {
            const QByteArray bytes = plainRead();
            QSaveFile copy(fixture->downloads + "/plain_copy.txt");
            // commit() belongs in the timed work: QSaveFile writes to a temporary file and puts it
            // in place only there. Each iteration replaces the same plain_copy.txt.
            if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size()
                || !copy.commit()) {
                std::exit(1);
            }
        });
        plainReadWriteSeconds = std::min(plainReadWriteSeconds, seconds);
        state.SetIterationTime(seconds);
    }
}

// With manual time the report uses the seconds passed to SetIterationTime, so checks and clean-up
// in the loops do not count.
BENCHMARK(BM_ReadIntoTracks)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KmlExport)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadAndWrite)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void printTrackRatio(const char* what, double ratio) {
    std::printf("%-40s %.2f (goal at most %.2f: %s)\n", what, ratio, kGoal,
                ratio <= kGoal ? "met" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    fixture = new TrackBenchFixture;
    fixture->trackPath = fixture->folder.filePath("location.txt");
    fixture->downloads = fixture->folder.path();
    // Needs the fixture and its path set above, and must be done before any benchmark reads the
    // file.
    writeTrackFile();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("%d records, %lld bytes, best run of each:\n", kRuns * kRecordsPerRun,
                static_cast<long long>(fixture->bytes));
    // Each ratio needs both benchmarks of its pair to have run, because one left out by a filter
    // keeps its time at infinity. A read of 40 ms against 10 ms prints 4.00, met.
    printTrackRatio("read into tracks / plain read", readSeconds / plainReadSeconds);
    printTrackRatio("KML export / plain read and write", exportSeconds / plainReadWriteSeconds);
    delete fixture;
    return 0;
}
