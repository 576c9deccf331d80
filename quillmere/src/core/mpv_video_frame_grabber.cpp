#include "quillmere/src/core/mpv_video_frame_grabber.h"

#include "quillmere/src/core/mpv_client_library.h"
#include "quillmere/src/core/mpv_screenshot.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QDeadlineTimer>
#include <QImage>
#include <QImageWriter>
#include <QtConcurrent/QtConcurrentRun>
#include <clocale>
#include <memory>

namespace quillmere {

namespace {

// Until the paused player has its first frame decoded, the file ended, or the time ran out.
bool waitForFirstFrame(const MpvClientLibrary& mpv, mpv_handle* player, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const mpv_event* event = mpv.waitEvent(player, deadline.remainingTime() / 1000.0);
        switch (event->event_id) {
            case MPV_EVENT_PLAYBACK_RESTART:
                return true;
            case MPV_EVENT_END_FILE:
            case MPV_EVENT_SHUTDOWN:
                return false;
            default:
                break;
        }
    }
    return false;
}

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
    const MpvClientLibrary* mpv = MpvClientLibrary::instance();
    if (mpv == nullptr) {
        return std::nullopt;
    }
    // One still frame: paused.
    const MpvClientLibrary::Player player = mpv->openPictureOnlyPlayer({{"pause", "yes"}});
    if (!player) {
        return std::nullopt;
    }
    const QByteArray target = address.toUtf8();
    const char* load[] = {"loadfile", target.constData(), nullptr};
    if (mpv->command(player.get(), load) < 0 || !waitForFirstFrame(*mpv, player.get(), timeoutMs)) {
        return std::nullopt;
    }
    mpv_node shot;
    const char* take[] = {"screenshot-raw", "video", nullptr};
    if (mpv->commandRet(player.get(), take, &shot) < 0) {
        return std::nullopt;
    }
    const QImage image = mpvScreenshotImage(shot);
    mpv->freeNodeContents(&shot);
    if (image.isNull()) {
        return std::nullopt;
    }
    return jpegBytes(image);
}

}  // namespace quillmere
