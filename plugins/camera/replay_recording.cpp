#include "replay_recording.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <memory>

#include "quillmere/src/core/mpv_client_library.h"

namespace tarnwell::plugins {

namespace {

// An encoder gets this long before the recording counts as failed.
constexpr int kEncodeTimeoutMs = 120000;
// mpeg4's own default is too low for a camera's picture.
constexpr int kDefaultBitrate = 4000000;
// About a frame: a stretch never comes out empty.
constexpr double kShortestPieceSeconds = 0.1;

}  // namespace

double ReplayRecording::shortestPieceSeconds() const {
    // The encoder keeps only frames that lie whole within a piece: two frame intervals always
    // hold one, where one interval may hold none when the piece starts between frames.
    return framesPerSecond > 0 ? std::max(kShortestPieceSeconds, 2.0 / framesPerSecond)
                               : kShortestPieceSeconds;
}

QString ReplayRecording::editList(double shortestSeconds) const {
    // Each path with its length before it, so that commas and semicolons in it need no escape.
    const QString file =
        QLatin1Char('%') + QString::number(feedPath.toUtf8().size()) + QLatin1Char('%') + feedPath;
    auto piece = [&file](double start, double length) {
        return QStringLiteral("%1,start=%2,length=%3")
            .arg(file, QString::number(start, 'f', 3), QString::number(length, 'f', 3));
    };
    QStringList pieces;
    double left = std::max(seconds, shortestSeconds);
    double at = startSeconds;
    while (left > 0.0005) {
        const double until = feedSeconds > 0 ? feedSeconds - at : left;
        if (until < shortestSeconds) {
            at = 0;
            if (feedSeconds < shortestSeconds) {
                break;
            }
            continue;
        }
        const double length = std::min(left, until);
        pieces << piece(at, length);
        left -= length;
        at = 0;
    }
    if (pieces.isEmpty()) {
        pieces << piece(0, shortestSeconds);
    }
    return QStringLiteral("edl://") + pieces.join(QLatin1Char(';'));
}

std::expected<QString, CaptureDevice::Error> ReplayRecording::encode() const {
    const quillmere::MpvClientLibrary* mpv = quillmere::MpvClientLibrary::instance();
    if (mpv == nullptr) {
        return std::unexpected(
            CaptureDevice::Error::ofDevice("The video library cannot be loaded"));
    }
    std::unique_ptr<mpv_handle, decltype(&mpv_terminate_destroy)> encoder(mpv->create(),
                                                                          mpv->terminateDestroy);
    if (!encoder) {
        return std::unexpected(CaptureDevice::Error::ofDevice("The video encoder cannot be made"));
    }
    const QByteArray output = outputPath.toUtf8();
    const QByteArray bitrate = "b=" + QByteArray::number(videoBitrate.value_or(kDefaultBitrate));
    const QByteArray scale = size ? "scale=" + QByteArray::number(size->width()) + ":"
                                        + QByteArray::number(size->height())
                                  : QByteArray();
    const std::pair<const char*, const char*> options[] = {
        {"config", "no"},
        {"terminal", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"o", output.constData()},
        {"of", "mp4"},
        {"ovc", "mpeg4"},
        {"ovcopts", bitrate.constData()},
        {"ao", "null"},
        {"aid", "no"},
    };
    for (const auto& [name, value] : options) {
        mpv->setOptionString(encoder.get(), name, value);
    }
    if (size) {
        mpv->setOptionString(encoder.get(), "vf", scale.constData());
    }
    if (mpv->initialize(encoder.get()) < 0) {
        return std::unexpected(CaptureDevice::Error::ofDevice("The video encoder cannot start"));
    }
    const QByteArray source = editList(shortestPieceSeconds()).toUtf8();
    const char* load[] = {"loadfile", source.constData(), nullptr};
    if (mpv->command(encoder.get(), load) < 0) {
        return std::unexpected(CaptureDevice::Error::ofDevice("The feed cannot be encoded"));
    }
    const QDeadlineTimer deadline(kEncodeTimeoutMs);
    bool ended = false;
    while (!ended && !deadline.hasExpired()) {
        const mpv_event* event = mpv->waitEvent(encoder.get(), 1.0);
        ended = event->event_id == MPV_EVENT_END_FILE || event->event_id == MPV_EVENT_SHUTDOWN;
    }
    // The muxer writes the file's index when the encoder goes.
    encoder.reset();
    if (!ended || QFileInfo(outputPath).size() <= 0) {
        return std::unexpected(
            CaptureDevice::Error::ofDevice("The recording could not be written"));
    }
    return outputPath;
}

}  // namespace tarnwell::plugins
