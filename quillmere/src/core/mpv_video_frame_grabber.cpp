#include "quillmere/src/core/mpv_video_frame_grabber.h"

#include "quillmere/src/core/mpv_client_library.h"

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

using Player = std::unique_ptr<mpv_handle, decltype(&mpv_terminate_destroy)>;

Player openPlayer(const MpvClientLibrary& mpv) {
    Player player(mpv.create(), mpv.terminateDestroy);
    if (!player) {
        return player;
    }
    // A player for one still frame: no user configuration, no output, no sound, paused.
    const std::pair<const char*, const char*> options[] = {
        {"config", "no"},
        {"terminal", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"input-default-bindings", "no"},
        {"vo", "null"},
        {"ao", "null"},
        {"aid", "no"},
        {"pause", "yes"},
    };
    for (const auto& [name, value] : options) {
        mpv.setOptionString(player.get(), name, value);
    }
    if (mpv.initialize(player.get()) < 0) {
        player.reset();
    }
    return player;
}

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

const mpv_node* member(const mpv_node& map, const char* name) {
    if (map.format != MPV_FORMAT_NODE_MAP) {
        return nullptr;
    }
    for (int index = 0; index < map.u.list->num; ++index) {
        if (std::string_view(map.u.list->keys[index]) == name) {
            return &map.u.list->values[index];
        }
    }
    return nullptr;
}

QImage::Format imageFormat(std::string_view format) {
    if (format == "bgr0") {
        return QImage::Format_RGB32;
    }
    if (format == "bgra") {
        return QImage::Format_ARGB32;
    }
    if (format == "rgba") {
        return QImage::Format_RGBA8888;
    }
    if (format == "rgb0") {
        return QImage::Format_RGBX8888;
    }
    return QImage::Format_Invalid;
}

// The raw screenshot as an image of its own, before mpv frees the node.
QImage imageFrom(const mpv_node& shot) {
    const mpv_node* width = member(shot, "w");
    const mpv_node* height = member(shot, "h");
    const mpv_node* stride = member(shot, "stride");
    const mpv_node* format = member(shot, "format");
    const mpv_node* data = member(shot, "data");
    if (!width || !height || !stride || !format || !data || format->format != MPV_FORMAT_STRING
        || data->format != MPV_FORMAT_BYTE_ARRAY) {
        return {};
    }
    const QImage::Format pixels = imageFormat(format->u.string);
    const qint64 bytesNeeded = stride->u.int64 * height->u.int64;
    if (pixels == QImage::Format_Invalid || static_cast<qint64>(data->u.ba->size) < bytesNeeded) {
        return {};
    }
    return QImage(static_cast<const uchar*>(data->u.ba->data), static_cast<int>(width->u.int64),
                  static_cast<int>(height->u.int64), static_cast<qsizetype>(stride->u.int64),
                  pixels)
        .copy();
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
    const Player player = openPlayer(*mpv);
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
    const QImage image = imageFrom(shot);
    mpv->freeNodeContents(&shot);
    if (image.isNull()) {
        return std::nullopt;
    }
    return jpegBytes(image);
}

}  // namespace quillmere
