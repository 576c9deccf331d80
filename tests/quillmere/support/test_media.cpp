/*
 * Makes small picture and video files for tests. Pictures are painted with Qt and, if asked,
 * tagged by Exiv2 in a second pass over the saved file. Both video writers only build a
 * libavfilter source text and hand it to encodeVideo, which runs libmpv as an encoder and blocks
 * while it works.
 */
#include "support/test_media.h"

#include "quillmere/src/core/mpv_client_library.h"

#include <QImage>
#include <QPainter>
#include <clocale>
#include <exiv2/exiv2.hpp>
#include <memory>
#include <stdexcept>

namespace quillmere::testing {

void writeJpeg(const QString& path, int width, int height, int orientation) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height, Qt::red);
    // Blue takes the odd column: at width 5, red covers columns 0 and 1, blue 2 to 4.
    painter.fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
    painter.end();
    if (!image.save(path, "jpeg", 95)) {
        throw std::runtime_error("cannot write the test JPEG");
    }
    // The pixels stay as drawn; only a reader that applies the tag sees the picture turned.
    if (orientation != 0) {
        auto file = Exiv2::ImageFactory::open(path.toStdString());
        file->readMetadata();
        Exiv2::ExifData data = file->exifData();
        data["Exif.Image.Orientation"] = static_cast<uint16_t>(orientation);
        file->setExifData(data);
        file->writeMetadata();
    }
}

void writeVideo(const QString& path, int width, int height) {
    encodeVideo(
        path,
        QStringLiteral("av://lavfi:testsrc=duration=1:size=%1x%2:rate=10").arg(width).arg(height));
}

void writeColourVideo(const QString& path, int width, int height, const QString& colour,
                      int seconds) {
    // For "red", 2 seconds and 64 by 48 the source ends in
    // color=c=red:duration=2:size=64x48:rate=10.
    encodeVideo(path, QStringLiteral("av://lavfi:color=c=%1:duration=%2:size=%3x%4:rate=10")
                          .arg(colour)
                          .arg(seconds)
                          .arg(width)
                          .arg(height));
}

void encodeVideo(const QString& path, const QString& lavfiSource) {
    // libmpv refuses to create a handle unless the numeric locale is "C".
    std::setlocale(LC_NUMERIC, "C");
    const MpvClientLibrary* mpv = MpvClientLibrary::instance();
    if (mpv == nullptr) {
        throw std::runtime_error("cannot load the video library");
    }
    // The deleter also runs when a step below throws.
    std::unique_ptr<mpv_handle, decltype(&mpv_terminate_destroy)> encoder(mpv->create(),
                                                                          mpv->terminateDestroy);
    const QByteArray output = path.toUtf8();
    const QByteArray source = lavfiSource.toUtf8();
    const std::pair<const char*, const char*> options[] = {
        {"config", "no"}, {"terminal", "no"}, {"o", output.constData()},
        {"of", "mp4"},    {"ovc", "mpeg4"},   {"ao", "null"},
    };
    // Set before initialize, since the "o" option is what makes the player encode to a file.
    for (const auto& [name, value] : options) {
        mpv->setOptionString(encoder.get(), name, value);
    }
    if (mpv->initialize(encoder.get()) < 0) {
        throw std::runtime_error("cannot start the video encoder");
    }
    // loadfile only queues the source, so the loop below has to wait for its end.
    const char* load[] = {"loadfile", source.constData(), nullptr};
    if (mpv->command(encoder.get(), load) < 0) {
        throw std::runtime_error("cannot encode the test video");
    }
    for (;;) {
        const mpv_event* event = mpv->waitEvent(encoder.get(), 30);
        if (event->event_id == MPV_EVENT_END_FILE || event->event_id == MPV_EVENT_SHUTDOWN
            || event->event_id == MPV_EVENT_NONE) {
            break;
        }
    }
}

}  // namespace quillmere::testing
