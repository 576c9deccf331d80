/*
 * Plays a video file in a loop and presents it as a camera. One thread, started by initialise,
 * owns the mpv player: it waits for the first frame, then copies each new one to the texture and
 * to the shared Playback. Pictures are saved from the latest shared frame. A recording captures
 * nothing while it runs; it notes the feed's position and the time, and the stretch is encoded
 * from the file after the stop. Destroying the device stops and joins the thread.
 */
#include "replay_capture_device.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <atomic>
#include <cmath>
#include <mutex>

#include "frame_texture.h"
#include "plugin_workers.h"
#include "quillmere/src/core/mpv_client_library.h"
#include "quillmere/src/core/mpv_screenshot.h"
#include "replay_recording.h"

namespace tarnwell::plugins {

namespace {

// A feed that shows no frame within this time counts as not a video.
constexpr int kFirstFrameTimeoutMs = 15000;
// Used until the feed tells a rate above zero.
constexpr double kFallbackFramesPerSecond = 25;
// The most a frame's wait is shortened to.
constexpr double kShortestWaitSeconds = 0.005;

CaptureDevice::Failure unsupported(const char* what) {
    return CaptureDevice::Error{"unsupported", std::string("A replayed feed has no ") + what};
}

// The format must fit Value, as mpv writes straight into it: MPV_FORMAT_DOUBLE for double,
// MPV_FORMAT_INT64 for std::int64_t. A negative status means the property is not available, which
// gives an empty optional.
template <typename Value>
std::optional<Value> mpvProperty(const quillmere::MpvClientLibrary& mpv, mpv_handle* player,
                                 const char* name, mpv_format format) {
    Value value{};
    if (mpv.getProperty(player, name, format, &value) < 0) {
        return std::nullopt;
    }
    return value;
}

// Grabs the picture that mpv shows now, and gives a null image when there is none. The node's
// contents belong to the caller after a successful command and are freed once the image is made.
QImage currentFrame(const quillmere::MpvClientLibrary& mpv, mpv_handle* player) {
    mpv_node shot;
    const char* take[] = {"screenshot-raw", "video", nullptr};
    if (mpv.commandRet(player, take, &shot) < 0) {
        return {};
    }
    QImage frame = quillmere::mpvScreenshotImage(shot);
    mpv.freeNodeContents(&shot);
    return frame;
}

}  // namespace

// What the decoding thread and the device share.
struct ReplayCaptureDevice::Playback {
    // The device sets stopping and the thread reads it. Position, rate and duration go the other
    // way.
    std::atomic<bool> stopping{false};
    std::atomic<double> positionSeconds{0};
    std::atomic<double> framesPerSecond{kFallbackFramesPerSecond};
    std::atomic<double> durationSeconds{0};
    std::mutex frameMutex;
    QImage latest;  // at the feed's size
    // Guarded by playerMutex, and set only while the thread's player exists.
    mpv_handle* player = nullptr;
    std::mutex playerMutex;

    // The copy shares its pixels with the original, so the lock is held only briefly.
    QImage latestFrame() {
        const std::lock_guard lock(frameMutex);
        return latest;
    }
};

ReplayCaptureDevice::ReplayCaptureDevice(QString feedPath, CaptureSettings settings,
                                         FrameTexture& texture)
    : feedPath_(std::move(feedPath)),
      settings_(settings),
      texture_(texture),
      playback_(std::make_shared<Playback>()) {
}

ReplayCaptureDevice::~ReplayCaptureDevice() {
    // Set before the wakeup: a thread woken first could still read false and go back to waiting.
    playback_->stopping = true;
    {
        // The thread clears the pointer under this lock before its player is destroyed, so the
        // handle stays valid during the wakeup.
        const std::lock_guard lock(playback_->playerMutex);
        if (playback_->player != nullptr) {
            quillmere::MpvClientLibrary::instance()->wakeup(playback_->player);
        }
    }
    if (decoder_.joinable()) {
        // The thread writes to the texture and posts to this device, so it must have ended before
        // either goes.
        decoder_.join();
    }
}

void ReplayCaptureDevice::initialise(Initialised done) {
    if (decoder_.joinable()) {
        return;
    }
    // Told on the engine's thread, and only while this device lives.
    auto tell = [this, done = std::move(done)](std::expected<QSize, Error> outcome) {
        QMetaObject::invokeMethod(
            this, [done, outcome] { done(outcome); }, Qt::QueuedConnection);
    };
    // The thread gets its own copies of path and preset and a share of the playback, so it does
    // not read the device's members while it runs.
    decoder_ = std::thread([playback = playback_, feed = feedPath_, preset = settings_.preset,
                            texture = &texture_, tell = std::move(tell)] {
        const quillmere::MpvClientLibrary* mpv = quillmere::MpvClientLibrary::instance();
        if (mpv == nullptr) {
            tell(std::unexpected(
                CaptureDevice::Error::ofDevice("The video library cannot be loaded")));
            return;
        }
        if (!QFileInfo(feed).isFile()) {
            tell(std::unexpected(
                CaptureDevice::Error::ofDevice("The feed " + feed.toStdString() + " is missing")));
            return;
        }
        // Round and round, decoded in software.
        const quillmere::MpvClientLibrary::Player player =
            mpv->openPictureOnlyPlayer({{"sid", "no"}, {"hwdec", "no"}, {"loop-file", "inf"}});
        if (!player) {
            tell(std::unexpected(CaptureDevice::Error::ofDevice("The video player cannot start")));
            return;
        }
        {
            // From here the destructor can cut a wait short. If it ran before this point, stopping
            // is already set and the loops below end by themselves.
            const std::lock_guard lock(playback->playerMutex);
            playback->player = player.get();
        }
        // Held in a variable because the command array only points into it.
        const QByteArray path = feed.toUtf8();
        const char* load[] = {"loadfile", path.constData(), nullptr};
        mpv->command(player.get(), load);

        bool playing = false;
        const QDeadlineTimer deadline(kFirstFrameTimeoutMs);
        while (!playing && !playback->stopping && !deadline.hasExpired()) {
            // Waits at most half a second at a time, so that the deadline and stopping are looked
            // at regularly even when no event comes. END_FILE at this stage means that the feed
            // could not be played.
            const mpv_event* event = mpv->waitEvent(player.get(), 0.5);
            if (event->event_id == MPV_EVENT_END_FILE || event->event_id == MPV_EVENT_SHUTDOWN) {
                break;
            }
            playing = event->event_id == MPV_EVENT_PLAYBACK_RESTART;
        }
        QImage first = playing ? currentFrame(*mpv, player.get()) : QImage();
        if (first.isNull()) {
            // When stopping, the device is being destroyed and nobody is left to be told.
            if (!playback->stopping) {
                tell(std::unexpected(CaptureDevice::Error::ofDevice("The feed " + feed.toStdString()
                                                                    + " is not a video")));
            }
            const std::lock_guard lock(playback->playerMutex);
            playback->player = nullptr;
            return;
        }
        const QSize preview = previewSizeOf(first.size(), preset);
        if (const auto rate =
                mpvProperty<double>(*mpv, player.get(), "container-fps", MPV_FORMAT_DOUBLE);
            rate && *rate > 0) {
            // Only a positive rate is stored, as the wait below divides by it.
            playback->framesPerSecond = *rate;
        }
        // Zero stands for a duration that mpv cannot tell.
        playback->durationSeconds =
            mpvProperty<double>(*mpv, player.get(), "duration", MPV_FORMAT_DOUBLE).value_or(0);
        std::optional<std::int64_t> shown;
        for (bool told = false; !playback->stopping;) {
            const auto number = mpvProperty<std::int64_t>(
                *mpv, player.get(), "estimated-frame-number", MPV_FORMAT_INT64);
            // The first pass shows the frame already grabbed above. Later passes take a screenshot
            // only when the frame number has changed, which spares the costly copy of a frame
            // already shown.
            QImage frame = !told ? std::move(first) : QImage();
            if (told && number != shown) {
                frame = currentFrame(*mpv, player.get());
            }
            if (!frame.isNull()) {
                // Noted only after a successful grab, so a failed one is tried again on the next
                // pass.
                shown = number;
                playback->positionSeconds =
                    mpvProperty<double>(*mpv, player.get(), "time-pos", MPV_FORMAT_DOUBLE)
                        .value_or(playback->positionSeconds.load());
                // The texture gets the frame at the preview's size, while latest keeps the feed's
                // size, so that pictures have the full resolution.
                texture->setFrame(
                    frame.size() == preview
                        ? frame
                        : frame.scaled(preview, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                const std::lock_guard lock(playback->frameMutex);
                playback->latest = std::move(frame);
            }
            if (!told) {
                // Told only after the first frame is stored, so a picture taken right after the
                // initialisation finds one.
                told = true;
                tell(preview);
            }
            // Half a frame's duration, so that each frame is looked for about twice: 25 frames a
            // second give 0.02 s. At 200 the half would be 0.0025 s, and the lower limit of 0.005
            // s applies.
            const double wait =
                std::max(kShortestWaitSeconds, 0.5 / playback->framesPerSecond.load());
            if (mpv->waitEvent(player.get(), wait)->event_id == MPV_EVENT_SHUTDOWN) {
                break;
            }
        }
        // The lock is declared after the player and so released before the player is destroyed; by
        // then the pointer is already null.
        const std::lock_guard lock(playback->playerMutex);
        playback->player = nullptr;
    });
}

CaptureDevice::Failure ReplayCaptureDevice::setFlashMode(FlashMode mode) {
    // Turning off a flash that does not exist succeeds, so callers that set a default mode need no
    // special case.
    return mode == FlashMode::off ? Failure() : unsupported("flash");
}

CaptureDevice::Failure ReplayCaptureDevice::setZoomLevel(double zoom) {
    if (zoom != 1.0) {
        return Error{"zoom_out_of_range", "A replayed feed zooms from 1 to 1"};
    }
    return std::nullopt;
}

CaptureDevice::Failure ReplayCaptureDevice::setExposureMode(ExposureMode mode) {
    return mode == ExposureMode::automatic ? Failure() : unsupported("locked exposure");
}

CaptureDevice::Failure ReplayCaptureDevice::setFocusMode(FocusMode mode) {
    return mode == FocusMode::automatic ? Failure() : unsupported("locked focus");
}

void ReplayCaptureDevice::takePicture(QString path, FileDone done) {
    // The frame is fixed at the moment of the call; only compressing and writing it wait for a
    // worker, and done runs on that worker.
    QImage frame = playback_->latestFrame();
    pluginWorkers().start([frame = std::move(frame), path = std::move(path),
                           done = std::move(done)] {
        if (frame.isNull()) {
            done(
                std::unexpected(CaptureDevice::Error::ofDevice("The feed has shown no frame yet")));
        } else if (!frame.save(path, "JPEG", 95)) {
            done(std::unexpected(CaptureDevice::Error::ofDevice("The picture cannot be written")));
        } else {
            done(path);
        }
    });
}

void ReplayCaptureDevice::startRecording(QString path, Started started) {
    // Only the feed's position and a running clock are kept. The start is answered before this
    // method returns, as nothing has to warm up.
    Recording recording{std::move(path), playback_->positionSeconds.load(), {}};
    recording.clock.start();
    recording_ = std::move(recording);
    started(std::nullopt);
}

void ReplayCaptureDevice::stopRecording(FileDone done) {
    if (!recording_) {
        done(std::unexpected(Error{"not_recording", "No recording is running"}));
        return;
    }
    // The sizes decide whether the encoder must scale: a 1280x720 preview of a 1920x1080 feed
    // passes 1280x720 on, equal sizes pass none.
    const QSize preview = texture_.latestFrame().size();
    const QSize feed = playback_->latestFrame().size();
    // A start at 12 s with a stop 3500 ms later gives startSeconds 12 and seconds 3.5. The length
    // comes from the clock and not from the feed's position, which jumps back whenever the loop
    // restarts.
    ReplayRecording encoding{
        .feedPath = feedPath_,
        .outputPath = recording_->path,
        .startSeconds = recording_->startSeconds,
        .seconds = recording_->clock.elapsed() / 1000.0,
        .feedSeconds = playback_->durationSeconds,
        .framesPerSecond = playback_->framesPerSecond,
        .size = preview != feed && preview.isValid() ? std::optional(preview) : std::nullopt,
        .videoBitrate = settings_.videoBitrate,
    };
    // Cleared before the encoding starts, so a new recording may begin while a worker still writes
    // this one.
    recording_.reset();
    pluginWorkers().start(
        [encoding = std::move(encoding), done = std::move(done)] { done(encoding.encode()); });
}

}  // namespace tarnwell::plugins
