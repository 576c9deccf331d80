/*
 * Drives one libmpv handle through commands and properties: opening, playing, pausing, seeking and
 * reading times. The handle is null when the player could not start or after dispose(), and the
 * methods then do nothing or report none or false. Ownership is shared, so the handle can outlive
 * this object while a renderer still holds it.
 */
#include "quillmere/src/core/mpv_video_player.h"

#include <QUrl>
#include <clocale>
#include <vector>

#include "quillmere/src/core/mpv_client_library.h"

namespace quillmere {

MpvVideoPlayer::MpvVideoPlayer() {
    // libmpv refuses to start unless numbers are read the C way.
    std::setlocale(LC_NUMERIC, "C");
    const MpvClientLibrary* mpv = MpvClientLibrary::instance();
    if (mpv == nullptr) {
        return;
    }
    MpvClientLibrary::Player player = mpv->openPlaybackPlayer();
    if (player) {
        // Ownership passes from the unique pointer to a shared one with the same deleter.
        handle_ = std::shared_ptr<mpv_handle>(player.release(), mpv->terminateDestroy);
    }
}

MpvVideoPlayer::~MpvVideoPlayer() {
    dispose();
}

QString MpvVideoPlayer::addressOf(const QString& path) {
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

void MpvVideoPlayer::command(std::initializer_list<const char*> arguments) const {
    if (!handle_) {
        return;
    }
    std::vector<const char*> call(arguments);
    // libmpv finds the end of the arguments by a null pointer, which callers leave out.
    call.push_back(nullptr);
    // instance() is not null here: a handle exists only if the library loaded, and its result does
    // not change afterwards.
    MpvClientLibrary::instance()->command(handle_.get(), call.data());
}

void MpvVideoPlayer::open(const QString& path) {
    const QByteArray address = addressOf(path).toUtf8();
    command({"loadfile", address.constData()});
}

void MpvVideoPlayer::play() {
    if (!handle_) {
        return;
    }
    // At the end, lifting the pause alone would not go back, so the position is reset first.
    if (isAtEnd()) {
        command({"seek", "0", "absolute+exact"});
    }
    MpvClientLibrary::instance()->setPropertyString(handle_.get(), "pause", "no");
}

void MpvVideoPlayer::pause() {
    if (handle_) {
        MpvClientLibrary::instance()->setPropertyString(handle_.get(), "pause", "yes");
    }
}

void MpvVideoPlayer::seek(std::int64_t milliseconds) {
    // libmpv takes seconds; three decimals keep each millisecond, so 1234 becomes "1.234".
    const QByteArray seconds =
        QByteArray::number(static_cast<double>(milliseconds) / 1000.0, 'f', 3);
    command({"seek", seconds.constData(), "absolute+exact"});
}

// A property that is not available, such as the duration before a file is loaded, counts as an
// error and gives none.
std::optional<double> MpvVideoPlayer::doubleProperty(const char* name) const {
    double value = 0;
    if (!handle_
        || MpvClientLibrary::instance()->getProperty(handle_.get(), name, MPV_FORMAT_DOUBLE, &value)
               < 0) {
        return std::nullopt;
    }
    return value;
}

bool MpvVideoPlayer::flagProperty(const char* name) const {
    // MPV_FORMAT_FLAG writes an int, so a bool here would be too small.
    int value = 0;
    return handle_
           && MpvClientLibrary::instance()->getProperty(handle_.get(), name, MPV_FORMAT_FLAG,
                                                        &value)
                  >= 0
           && value != 0;
}

std::optional<double> MpvVideoPlayer::durationMs() const {
    const std::optional<double> seconds = doubleProperty("duration");
    return seconds ? std::optional(*seconds * 1000.0) : std::nullopt;
}

std::optional<double> MpvVideoPlayer::positionMs() const {
    const std::optional<double> seconds = doubleProperty("time-pos");
    return seconds ? std::optional(*seconds * 1000.0) : std::nullopt;
}

bool MpvVideoPlayer::isPaused() const {
    return flagProperty("pause");
}

bool MpvVideoPlayer::isAtEnd() const {
    return flagProperty("eof-reached");
}

bool MpvVideoPlayer::dispose() {
    if (disposed_) {
        return false;
    }
    // Set before the handle goes, so a second call, such as the destructor's after an explicit
    // dispose(), returns at once.
    disposed_ = true;
    if (handle_) {
        // What renders the pictures may hold the handle a little longer: nothing is heard.
        pause();
        command({"stop"});
    }
    // Comes after pause() and "stop", which need the handle. If nobody else shares it, the player
    // is destroyed here.
    handle_.reset();
    return true;
}

}  // namespace quillmere
