/*
 * Drives one platform camera through a Qt Multimedia capture session. The constructor joins
 * camera, sink, image capture and recorder and connects their signals. A request such as
 * initialise, takePicture or startRecording then stores its callback and starts the work, and a
 * later signal from Qt answers it. Frames go their own way, from the sink straight to the texture.
 * The setters are different: they ask the camera what it supports and answer at once.
 */
#include "multimedia_capture_device.h"

#include <QMediaFormat>
#include <QUrl>
#include <QVideoFrame>

#include "frame_texture.h"

namespace tarnwell::plugins {

namespace {

// The argument finishes the sentence: "torch" gives "The camera has no torch". The code is the
// same for each refused mode, so only the message tells them apart.
CaptureDevice::Failure unsupportedBy(const char* what) {
    return CaptureDevice::Error{"unsupported", std::string("The camera has no ") + what};
}

}  // namespace

MultimediaCaptureDevice::MultimediaCaptureDevice(const QCameraDevice& device,
                                                 const CaptureSettings& settings,
                                                 FrameTexture& texture)
    : settings_(settings), camera_(device) {
    if (const std::optional<QCameraFormat> format = formatFor(device, settings.preset)) {
        camera_.setCameraFormat(*format);
    }
    session_.setCamera(&camera_);
    session_.setVideoSink(&sink_);
    session_.setImageCapture(&imageCapture_);
    session_.setRecorder(&recorder_);
    // The session does not take ownership of the audio input, so audio_ keeps it. Without sound
    // none is made, and the session has no microphone to record from.
    if (settings.audio) {
        audio_ = std::make_unique<QAudioInput>();
        session_.setAudioInput(audio_.get());
    }
    QMediaFormat format(QMediaFormat::MPEG4);
    format.setVideoCodec(QMediaFormat::VideoCodec::H264);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    recorder_.setMediaFormat(format);
    // Without a bitrate the recorder keeps its own choice.
    if (settings.videoBitrate) {
        recorder_.setVideoBitRate(*settings.videoBitrate);
    }
    // The sink may call from the pipeline's thread: the frame is converted there.
    connect(
        &sink_, &QVideoSink::videoFrameChanged, this,
        [&texture](const QVideoFrame& frame) { texture.setFrame(frame.toImage()); },
        Qt::DirectConnection);
    connect(&camera_, &QCamera::activeChanged, this, [this](bool active) {
        // The callback is moved out before it runs, so a later activation finds initialised_ empty
        // and cannot answer a second time.
        if (active && initialised_) {
            std::exchange(initialised_, {})(camera_.cameraFormat().resolution());
        }
    });
    connect(&camera_, &QCamera::errorOccurred, this,
            [this](QCamera::Error, const QString& message) {
                // An error belongs to the initialisation while that is unanswered, and only
                // afterwards becomes the failed signal. One error is therefore never told in both
                // ways.
                if (initialised_) {
                    std::exchange(initialised_,
                                  {})(std::unexpected(Error::ofDevice(message.toStdString())));
                } else {
                    emit failed(message);
                }
            });
    connect(&imageCapture_, &QImageCapture::imageSaved, this,
            [this](int id, const QString& fileName) {
                // The id picks the callback of the picture that was saved, so several can be
                // pending at once. An id that is not in the map is ignored.
                if (auto found = pictures_.find(id); found != pictures_.end()) {
                    found->second(fileName);
                    pictures_.erase(found);
                }
            });
    connect(&imageCapture_, &QImageCapture::errorOccurred, this,
            [this](int id, QImageCapture::Error, const QString& message) {
                if (auto found = pictures_.find(id); found != pictures_.end()) {
                    found->second(std::unexpected(Error::ofDevice(message.toStdString())));
                    pictures_.erase(found);
                }
            });
    connect(&recorder_, &QMediaRecorder::recorderStateChanged, this,
            &MultimediaCaptureDevice::recorderStateChanged);
    connect(&recorder_, &QMediaRecorder::errorOccurred, this,
            [this](QMediaRecorder::Error, const QString& message) {
                // An error can end a start and a stop together, when the stop was asked for while
                // the recorder was still starting. The start is answered first, then
                // finishRecording answers the stop.
                if (starting_) {
                    std::exchange(starting_, std::nullopt)
                        .value()(Error::ofDevice(message.toStdString()));
                }
                finishRecording(std::unexpected(Error::ofDevice(message.toStdString())));
            });
}

// Goes through the formats once and keeps the one with the most pixels within the height limit.
// With a limit of 720 lines and formats 640x480, 1920x1080 and 1280x720, the second is skipped and
// the last wins with 921600 pixels against 307200. Of two formats with equal pixels the first
// listed stays, as the comparison is strict.
std::optional<QCameraFormat> MultimediaCaptureDevice::formatFor(const QCameraDevice& device,
                                                                ResolutionPreset preset) {
    const std::optional<int> lines = presetHeight(preset);
    std::optional<QCameraFormat> best;
    for (const QCameraFormat& format : device.videoFormats()) {
        const QSize size = format.resolution();
        if (lines && size.height() > *lines) {
            continue;
        }
        if (!best
            || size.width() * size.height()
                   > best->resolution().width() * best->resolution().height()) {
            best = format;
        }
    }
    return best;
}

void MultimediaCaptureDevice::initialise(Initialised done) {
    // Stored before the start, because activeChanged and errorOccurred answer through it.
    initialised_ = std::move(done);
    camera_.start();
}

CaptureDevice::Failure MultimediaCaptureDevice::setFlashMode(FlashMode mode) {
    // The torch is a mode of its own in Qt, apart from the flash, so it is handled before the
    // flash modes are mapped.
    if (mode == FlashMode::torch) {
        if (!camera_.isTorchModeSupported(QCamera::TorchOn)) {
            return unsupportedBy("torch");
        }
        camera_.setTorchMode(QCamera::TorchOn);
        return std::nullopt;
    }
    const QCamera::FlashMode flash = mode == FlashMode::always      ? QCamera::FlashOn
                                     : mode == FlashMode::automatic ? QCamera::FlashAuto
                                                                    : QCamera::FlashOff;
    // Checked before anything is changed: a refused mode leaves both torch and flash as they were.
    if (!camera_.isFlashModeSupported(flash)) {
        return unsupportedBy("flash mode of that kind");
    }
    // The torch may still burn from an earlier call, and a flash mode alone would not put it out.
    camera_.setTorchMode(QCamera::TorchOff);
    camera_.setFlashMode(flash);
    return std::nullopt;
}

CaptureDevice::Failure MultimediaCaptureDevice::setZoomLevel(double zoom) {
    // Both ends of the range are allowed. The message carries the limits, so that the caller can
    // correct its value.
    if (zoom < camera_.minimumZoomFactor() || zoom > camera_.maximumZoomFactor()) {
        return Error{"zoom_out_of_range", "The camera zooms from "
                                              + std::to_string(camera_.minimumZoomFactor()) + " to "
                                              + std::to_string(camera_.maximumZoomFactor())};
    }
    camera_.setZoomFactor(static_cast<float>(zoom));
    return std::nullopt;
}

CaptureDevice::Failure MultimediaCaptureDevice::setExposureMode(ExposureMode mode) {
    // A locked exposure is Qt's manual mode; locked focus is mapped the same way below.
    const QCamera::ExposureMode exposure =
        mode == ExposureMode::automatic ? QCamera::ExposureAuto : QCamera::ExposureManual;
    if (!camera_.isExposureModeSupported(exposure)) {
        return unsupportedBy("exposure mode of that kind");
    }
    camera_.setExposureMode(exposure);
    return std::nullopt;
}

CaptureDevice::Failure MultimediaCaptureDevice::setFocusMode(FocusMode mode) {
    const QCamera::FocusMode focus =
        mode == FocusMode::automatic ? QCamera::FocusModeAuto : QCamera::FocusModeManual;
    if (!camera_.isFocusModeSupported(focus)) {
        return unsupportedBy("focus mode of that kind");
    }
    camera_.setFocusMode(focus);
    return std::nullopt;
}

void MultimediaCaptureDevice::takePicture(QString path, FileDone done) {
    if (!imageCapture_.isReadyForCapture()) {
        done(std::unexpected(Error::ofDevice("The camera is not ready for a picture")));
        return;
    }
    const int id = imageCapture_.captureToFile(path);
    // Kept under the capture's id until imageSaved or errorOccurred reports that id.
    pictures_[id] = std::move(done);
}

void MultimediaCaptureDevice::startRecording(QString path, Started started) {
    // Set before record(), since the recorder's signals look for it to answer the start. The flag
    // is cleared too, so that a stop left over from an earlier start that failed cannot end this
    // recording.
    starting_ = std::move(started);
    stopWhenStarted_ = false;
    recorder_.setOutputLocation(QUrl::fromLocalFile(path));
    recorder_.record();
}

void MultimediaCaptureDevice::stopRecording(FileDone done) {
    // Stored before stop(), because the StoppedState that follows answers through it.
    stopping_ = std::move(done);
    if (starting_) {
        // Still starting: it stops as soon as it runs, so that the file is whole.
        stopWhenStarted_ = true;
        return;
    }
    recorder_.stop();
}

void MultimediaCaptureDevice::recorderStateChanged(QMediaRecorder::RecorderState state) {
    if (state == QMediaRecorder::RecordingState && starting_) {
        // The start is answered before a postponed stop is carried out, so the caller hears
        // "started" before it gets the file.
        std::exchange(starting_, std::nullopt).value()(std::nullopt);
        if (stopWhenStarted_) {
            stopWhenStarted_ = false;
            recorder_.stop();
        }
    } else if (state == QMediaRecorder::StoppedState) {
        // The recorder's actual location is used and not the path asked for, as Qt may choose a
        // different file name.
        finishRecording(recorder_.actualLocation().toLocalFile());
    }
}

// Only the first outcome reaches the waiting stop. After an error has answered it, the
// StoppedState that may follow finds stopping_ empty and does nothing.
void MultimediaCaptureDevice::finishRecording(std::expected<QString, Error> outcome) {
    if (stopping_) {
        std::exchange(stopping_, std::nullopt).value()(std::move(outcome));
    }
}

}  // namespace tarnwell::plugins
