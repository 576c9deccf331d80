#include "quillmere/src/core/mpv_video_frame_grabber.h"

#include "quillmere/src/core/mpv_first_frame.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QImage>
#include <QImageWriter>
#include <QtConcurrent/QtConcurrentRun>
#include <clocale>
#include <memory>

namespace quillmere {

namespace {

std::optional<QByteArray> jpegBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "jpeg").write(image)) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

MpvVideoFrameGrabber::MpvVideoFrameGrabber(int timeoutMs) : timeoutMs_(timeoutMs) {
    // libmpv refuses to start unless numbers are formatted the C way; set here, on the UI
    // thread, rather than on the worker.
    std::setlocale(LC_NUMERIC, "C");
}

QCoro::Task<std::optional<QByteArray>> MpvVideoFrameGrabber::screenshot(QString address) {
    QFuture<std::optional<QByteArray>> frame =
        QtConcurrent::run(&MpvVideoFrameGrabber::grab, std::move(address), timeoutMs_);
    std::optional<QByteArray> bytes = co_await frame;
    co_return bytes;
}

std::optional<QByteArray> MpvVideoFrameGrabber::grab(QString address, int timeoutMs) {
    const QImage image = mpvFirstFrame(address, timeoutMs);
    if (image.isNull()) {
        return std::nullopt;
    }
    return jpegBytes(image);
}

}  // namespace quillmere
