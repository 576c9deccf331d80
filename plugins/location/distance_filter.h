#pragma once

#include <QGeoCoordinate>
#include <optional>

namespace tarnwell::plugins {

// Passes a position only when it lies at least the filter's distance from the last one it
// passed; the first always passes. A filter of 0 passes everything.
class DistanceFilter {
public:
    explicit DistanceFilter(double metres) : metres_(metres) {}

    bool passes(const QGeoCoordinate& coordinate);

private:
    double metres_;
    std::optional<QGeoCoordinate> lastPassed_;
};

}  // namespace tarnwell::plugins
