#pragma once

#include <QSize>
#include <QString>
#include <expected>
#include <optional>

#include "capture_device.h"

namespace tarnwell::plugins {

// A stretch of a replayed feed, encoded into an MP4 by libmpv's encoder: from a position for a
// time, the feed starting again where it ends. Blocks until the file is whole; for a worker
// thread.
struct ReplayRecording {
    QString feedPath;
    QString outputPath;
    double startSeconds = 0;
    double seconds = 0;
    // The feed's own length; 0 when unknown, when the stretch is not wrapped round.
    double feedSeconds = 0;
    // The feed's frame rate; 0 when unknown.
    double framesPerSecond = 0;
    // Scaled to this size when given.
    std::optional<QSize> size;
    std::optional<int> videoBitrate;

    std::expected<QString, CaptureDevice::Error> encode() const;
    // The stretch as a libmpv edit list of the feed's pieces, each at least the shortest length.
    QString editList(double shortestSeconds) const;
    // The shortest piece that still holds a frame wherever on the feed it starts.
    double shortestPieceSeconds() const;
};

}  // namespace tarnwell::plugins
