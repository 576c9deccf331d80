#pragma once

#include <QGeoPositionInfoSource>
#include <QString>
#include <functional>
#include <memory>

namespace tarnwell::plugins {

// Makes the geolocation plug-in's one position source; nothing when the platform has none,
// which means that location services are off.
using PositionSourceFactory = std::function<std::unique_ptr<QGeoPositionInfoSource>()>;

// When TARNWELL_POSITION_REPLAY names a file, its replay; otherwise the platform's default source
// (geoclue on Linux).
std::unique_ptr<QGeoPositionInfoSource> createPositionSource();

// An NMEA file replayed at the pace of its sentences' times. A file that cannot be read is
// replayed as an empty one: a source that never finds a fix.
std::unique_ptr<QGeoPositionInfoSource> createNmeaReplaySource(const QString& path);

}  // namespace tarnwell::plugins
