/*
 * Opens a video in a paused, picture-only player, waits until a frame is ready and takes it as a
 * raw screenshot. The player lives only for this call and is destroyed on every return path. The
 * calling thread is blocked meanwhile.
 */
#include "quillmere/src/core/mpv_first_frame.h"

#include <QDeadlineTimer>

#include "quillmere/src/core/mpv_client_library.h"
#include "quillmere/src/core/mpv_screenshot.h"

namespace quillmere {

namespace {

// Until the paused player has its first frame decoded, the file ended, or the time ran out.
bool waitForFirstDecodedFrame(const MpvClientLibrary& mpv, mpv_handle* player, int timeoutMs) {
    // One deadline covers the whole wait: each round passes only the time left, in seconds (1500
    // ms becomes 1.5), so a run of other events cannot extend it.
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

}  // namespace

QImage mpvFirstFrame(const QString& address, int timeoutMs) {
    const MpvClientLibrary* mpv = MpvClientLibrary::instance();
    if (mpv == nullptr) {
        return {};
    }
    const MpvClientLibrary::Player player = mpv->openPictureOnlyPlayer({{"pause", "yes"}});
    if (!player) {
        return {};
    }
    // Held in a variable because the argument array keeps only a pointer to its bytes.
    const QByteArray target = address.toUtf8();
    const char* load[] = {"loadfile", target.constData(), nullptr};
    // A successful "loadfile" only means the request was accepted; whether the file opens shows in
    // the events that follow.
    if (mpv->command(player.get(), load) < 0
        || !waitForFirstDecodedFrame(*mpv, player.get(), timeoutMs)) {
        return {};
    }
    mpv_node shot;
    const char* take[] = {"screenshot-raw", "video", nullptr};
    if (mpv->commandRet(player.get(), take, &shot) < 0) {
        return {};
    }
    QImage image = mpvScreenshotImage(shot);
    // Only a successful commandRet() fills the node, so it is freed on this path alone, after the
    // image has its own copy of the pixels.
    mpv->freeNodeContents(&shot);
    return image;
}

}  // namespace quillmere
