#pragma once

#include <QAudioInput>
#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaRecorder>
#include <QVideoSink>
#include <map>
#include <memory>
#include <optional>

#include "capture_device.h"

namespace tarnwell::plugins {

// A camera of the platform through Qt Multimedia: the session's video sink feeds the texture
// (frames are converted on the sink's thread), pictures come from an image capture and
// recordings from a media recorder with the bitrate asked for (and sound when asked). The
// camera's format is the largest that the preset allows.
class MultimediaCaptureDevice final : public CaptureDevice {
public:
    MultimediaCaptureDevice(const QCameraDevice& device, const CaptureSettings& settings,
                            FrameTexture& texture);

    void initialise(Initialised done) override;
    Failure setFlashMode(FlashMode mode) override;
    Failure setZoomLevel(double zoom) override;
    Failure setExposureMode(ExposureMode mode) override;
    Failure setFocusMode(FocusMode mode) override;
    void takePicture(QString path, FileDone done) override;
    void startRecording(QString path, Started started) override;
    void stopRecording(FileDone done) override;

    // The largest format whose lines the preset allows (any for max); the device's own choice
    // when none fits.
    static std::optional<QCameraFormat> formatFor(const QCameraDevice& device,
                                                  ResolutionPreset preset);

private:
    void recorderStateChanged(QMediaRecorder::RecorderState state);
    void finishRecording(std::expected<QString, Error> outcome);

    CaptureSettings settings_;
    QCamera camera_;
    QMediaCaptureSession session_;
    QVideoSink sink_;
    QImageCapture imageCapture_;
    QMediaRecorder recorder_;
    std::unique_ptr<QAudioInput> audio_;
    Initialised initialised_;
    std::map<int, FileDone> pictures_;
    std::optional<Started> starting_;
    std::optional<FileDone> stopping_;
    bool stopWhenStarted_ = false;
};

}  // namespace tarnwell::plugins
