#pragma once

#include <QImage>
#include <QtGlobal>
#include <limits>

namespace tarnwell::testing {

// The pixels that differ between two pictures; all of them when either is missing or their
// sizes differ.
inline qint64 differingPixels(const QImage& before, const QImage& after) {
    if (before.isNull() || after.isNull() || before.size() != after.size()) {
        return std::numeric_limits<qint64>::max();
    }
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            differing += lineA[x] == lineB[x] ? 0 : 1;
        }
    }
    return differing;
}

}  // namespace tarnwell::testing
