#pragma once

#include <QElapsedTimer>
#include <memory>
#include <optional>
#include <thread>

#include "capture_device.h"

namespace tarnwell::plugins {

// A camera that replays a video file: libmpv decodes it on a thread of the device's own, looped,
// at its own pace, and each new frame goes to the texture (scaled down to the preset). A picture
// is the current frame as a JPEG; a recording is the feed from where it stood at the start, for
// as long as the recording ran, encoded when it stops. No flash, zoom 1 only, automatic exposure
// and focus only.
class ReplayCaptureDevice final : public CaptureDevice {
public:
    ReplayCaptureDevice(QString feedPath, CaptureSettings settings, FrameTexture& texture);
    // Stops the decoding thread; a recording's encoding runs on to its end.
    ~ReplayCaptureDevice() override;

    void initialise(Initialised done) override;
    Failure setFlashMode(FlashMode mode) override;
    Failure setZoomLevel(double zoom) override;
    Failure setExposureMode(ExposureMode mode) override;
    Failure setFocusMode(FocusMode mode) override;
    void takePicture(QString path, FileDone done) override;
    void startRecording(QString path, Started started) override;
    void stopRecording(FileDone done) override;

private:
    struct Playback;
    struct Recording {
        QString path;
        double startSeconds;
        QElapsedTimer clock;
    };

    QString feedPath_;
    CaptureSettings settings_;
    FrameTexture& texture_;
    std::shared_ptr<Playback> playback_;
    std::thread decoder_;
    std::optional<Recording> recording_;
};

}  // namespace tarnwell::plugins
