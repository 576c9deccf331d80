#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

struct mpv_handle;

namespace quillmere {

// A video player over a libmpv handle, without user configuration or key bindings: it opens a
// file paused, plays, pauses and seeks, and keeps the file loaded at its end, so that playing
// after the end starts again from the beginning. Sound goes to libmpv's own output; the
// pictures to whatever render context is bound to the handle (see handle()). A player whose
// library cannot be loaded does nothing and reports no duration.
class MpvVideoPlayer {
public:
    MpvVideoPlayer();
    ~MpvVideoPlayer();
    MpvVideoPlayer(const MpvVideoPlayer&) = delete;
    MpvVideoPlayer& operator=(const MpvVideoPlayer&) = delete;

    // The handle, shared with what renders its pictures: the last owner destroys it. Null when
    // the player could not start or is disposed.
    std::shared_ptr<mpv_handle> handle() const { return handle_; }
    bool isDisposed() const { return disposed_; }

    // The file's address: a percent-encoded file URL, so that any folder name opens.
    static QString addressOf(const QString& path);

    void open(const QString& path);
    // From the beginning when the file is at its end.
    void play();
    void pause();
    void seek(std::int64_t milliseconds);
    // None until the file is loaded, and for a file without a length.
    std::optional<double> durationMs() const;
    std::optional<double> positionMs() const;
    bool isPaused() const;
    bool isAtEnd() const;

    // Stops the sound and gives up the handle. False, doing nothing, when already disposed.
    bool dispose();

private:
    std::optional<double> doubleProperty(const char* name) const;
    bool flagProperty(const char* name) const;
    void command(std::initializer_list<const char*> arguments) const;

    std::shared_ptr<mpv_handle> handle_;
    bool disposed_ = false;
};

}  // namespace quillmere
