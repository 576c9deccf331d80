/*
 * Chooses where positions come from: a replayed NMEA file when the environment names one, else the
 * platform's default source, which may be null.
 */
#include "position_sources.h"

#include <QBuffer>
#include <QFile>
#include <QNmeaPositionInfoSource>
#include <cstdio>

namespace tarnwell::plugins {

namespace {

// A receiver's typical user equivalent range error, in metres; the horizontal accuracy follows
// from it and each fix's HDOP.
constexpr double kUserEquivalentRangeError = 5.0;

}  // namespace

std::unique_ptr<QGeoPositionInfoSource> createNmeaReplaySource(const QString& path) {
    auto source =
        std::make_unique<QNmeaPositionInfoSource>(QNmeaPositionInfoSource::SimulationMode);
    // The source is the parent of the device, so the two are destroyed together and the device
    // outlives each read.
    QIODevice* device = new QFile(path, source.get());
    if (!device->open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "The position replay %s cannot be read; it gives no fix\n",
                     qPrintable(path));
        // An empty buffer stands in for the unreadable file, so the caller still gets a working
        // source. The failed QFile stays a child until the source goes.
        device = new QBuffer(source.get());
        device->open(QIODevice::ReadOnly);
    }
    source->setDevice(device);
    source->setUserEquivalentRangeError(kUserEquivalentRangeError);
    return source;
}

std::unique_ptr<QGeoPositionInfoSource> createPositionSource() {
    const QString replay = qEnvironmentVariable("TARNWELL_POSITION_REPLAY");
    if (!replay.isEmpty()) {
        return createNmeaReplaySource(replay);
    }
    return std::unique_ptr<QGeoPositionInfoSource>(
        QGeoPositionInfoSource::createDefaultSource(nullptr));
}

}  // namespace tarnwell::plugins
