/*
 * Turns the configured feed list into camera descriptions once, at construction, and makes a
 * replay device for whichever description is opened. A description carries its own file path, so
 * open() needs nothing from the parsed list. Whether the path can be played is not looked at here.
 */
#include "replay_feed_source.h"

#include <QFileInfo>
#include <QStringList>
#include <clocale>
#include <cstdio>

#include "replay_capture_device.h"

namespace tarnwell::plugins {

ReplayFeedSource::ReplayFeedSource(const QString& feeds) : cameras_(parse(feeds)) {
    // libmpv refuses to start unless numbers are read the C way; set here, on the engine's
    // thread, rather than on a decoding thread.
    std::setlocale(LC_NUMERIC, "C");
}

std::vector<CameraDescription> ReplayFeedSource::parse(const QString& feeds) {
    std::vector<CameraDescription> cameras;
    for (const QString& entry : feeds.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The path may hold colons of its own: only the first two separate.
        const qsizetype lensEnd = entry.indexOf(QLatin1Char(':'));
        // In "back:90:/a:b.mp4" the colons found are at 4 and 7, so the path keeps its own. With
        // no colon at all lensEnd is -1, this search starts at 0 and sensorEnd is -1 too.
        const qsizetype sensorEnd = entry.indexOf(QLatin1Char(':'), lensEnd + 1);
        bool sensorRead = false;
        const std::optional<Lens> lens =
            lensEnd > 0 ? lensOf(entry.left(lensEnd).trimmed().toStdString()) : std::nullopt;
        const int sensor =
            entry.mid(lensEnd + 1, sensorEnd - lensEnd - 1).trimmed().toInt(&sensorRead);
        // Without a second colon the path stays empty, which is what rejects an entry such as
        // "back:90" below.
        const QString path = sensorEnd > 0 ? entry.mid(sensorEnd + 1).trimmed() : QString();
        if (!lens || !sensorRead || path.isEmpty()) {
            std::fprintf(stderr, "The camera feed \"%s\" is not lens:sensor:path; left out\n",
                         qPrintable(entry));
            continue;
        }
        CameraDescription camera;
        // Numbered by the cameras kept so far, so a rejected entry leaves no gap: when the first
        // of two is left out, the second becomes "Feed 1".
        camera.name = QStringLiteral("Feed %1 (%2)")
                          .arg(cameras.size() + 1)
                          .arg(QFileInfo(path).fileName())
                          .toStdString();
        camera.lens = *lens;
        camera.sensorOrientation = sensor;
        camera.feedPath = path;
        cameras.push_back(std::move(camera));
    }
    return cameras;
}

std::unique_ptr<CaptureDevice> ReplayFeedSource::open(const CameraDescription& camera,
                                                      const CaptureSettings& settings,
                                                      FrameTexture& texture) {
    return std::make_unique<ReplayCaptureDevice>(camera.feedPath, settings, texture);
}

}  // namespace tarnwell::plugins
