/*
 * Turns a Qt position into the channel's JSON, refusing one without usable coordinates or time and
 * filling other gaps with zero.
 */
#include "position_json.h"

#include <cmath>

namespace tarnwell::plugins {

namespace {

// Qt gives NaN for an altitude it does not know, and JSON has no way to write NaN.
double orZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

double attributeOf(const QGeoPositionInfo& position, QGeoPositionInfo::Attribute attribute) {
    return position.hasAttribute(attribute) ? orZero(position.attribute(attribute)) : 0.0;
}

}  // namespace

std::optional<channel::Json> positionJson(const QGeoPositionInfo& position) {
    const QGeoCoordinate coordinate = position.coordinate();
    // isValid covers the timestamp as well as the coordinate, so the time written below is a real
    // one.
    if (!position.isValid() || !std::isfinite(coordinate.latitude())
        || !std::isfinite(coordinate.longitude())) {
        return std::nullopt;
    }
    return channel::Json{
        {"latitude", coordinate.latitude()},
        {"longitude", coordinate.longitude()},
        {"altitude", orZero(coordinate.altitude())},
        {"accuracy", attributeOf(position, QGeoPositionInfo::HorizontalAccuracy)},
        {"heading", attributeOf(position, QGeoPositionInfo::Direction)},
        {"speed", attributeOf(position, QGeoPositionInfo::GroundSpeed)},
        {"timestamp", position.timestamp().toMSecsSinceEpoch()},
    };
}

}  // namespace tarnwell::plugins
