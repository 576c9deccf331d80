#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "camera_description.h"

namespace tarnwell::plugins {

class FrameTexture;

// What one open camera does, by kind: a device of the platform or a replayed feed. The plug-in
// keeps the rules (initialised before use, one recording at a time, a picture not while
// initialising); a device only does the work.
class CaptureDevice : public QObject {
    Q_OBJECT
public:
    struct Error {
        std::string code;
        std::string message;

        // The device itself failed.
        static Error ofDevice(std::string message) { return {"camera_error", std::move(message)}; }
    };
    using Failure = std::optional<Error>;
    // Run on the engine's thread.
    using Initialised = std::function<void(std::expected<QSize, Error>)>;
    using Started = std::function<void(Failure)>;
    // May run on a worker thread: they answer from there.
    using FileDone = std::function<void(std::expected<QString, Error>)>;

    using QObject::QObject;
    ~CaptureDevice() override = default;

    // Starts the preview; done gets its size.
    virtual void initialise(Initialised done) = 0;
    virtual Failure setFlashMode(FlashMode mode) = 0;
    virtual Failure setZoomLevel(double zoom) = 0;
    virtual Failure setExposureMode(ExposureMode mode) = 0;
    virtual Failure setFocusMode(FocusMode mode) = 0;
    // A JPEG at the path.
    virtual void takePicture(QString path, FileDone done) = 0;
    // An MP4 at the path, from now on.
    virtual void startRecording(QString path, Started started) = 0;
    // Ends the recording (once it has started, when it is still starting); done gets the file
    // once it is whole.
    virtual void stopRecording(FileDone done) = 0;

signals:
    // The device failed after its initialisation.
    void failed(const QString& message);
};

// The cameras of one kind, and how to open them.
class CaptureDeviceSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~CaptureDeviceSource() override = default;

    virtual std::vector<CameraDescription> cameras() const = 0;
    // The texture outlives the device.
    virtual std::unique_ptr<CaptureDevice> open(const CameraDescription& camera,
                                                const CaptureSettings& settings,
                                                FrameTexture& texture) = 0;

signals:
    void camerasChanged();
};

}  // namespace tarnwell::plugins
