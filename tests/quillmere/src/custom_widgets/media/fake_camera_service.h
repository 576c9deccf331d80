/*
 * Lets camera code run in a test with no hardware, against a service whose answers are fixed and
 * whose calls can be inspected. create hands out an id, which the later calls take; names_ ties
 * each open id to the camera it shows, setDescription changes that name and dispose removes it.
 * Arguments worth checking go into public lists and counters before any failure is thrown. The
 * public flags and the gate are set by the test and are read anew at each call.
 */
#pragma once

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPromise>
#include <QStringList>
#include <map>
#include <optional>

#include "quillmere/src/core/device_service_error.h"
#include "quillmere/src/core/i_camera_service.h"

namespace quillmere::testing {

// Cameras that open at once, write small files for pictures and recordings, and note every
// call: which camera each open or move went to, and each flash mode set. A flash call can be
// held until the test lets it go, or refused.
class FakeCameraService final : public ICameraService {
public:
    explicit FakeCameraService(QString folder, std::vector<CameraInfo> cameras)
        : folder_(std::move(folder)), cameras_(std::move(cameras)) {}

    [[nodiscard]] QCoro::Task<std::vector<CameraInfo>> availableCameras() override {
        std::vector<CameraInfo> cameras = cameras_;
        co_return cameras;
    }
    [[nodiscard]] QCoro::Task<OpenedCamera> create(QString cameraName, ResolutionPreset preset,
                                                   bool enableAudio,
                                                   std::optional<int> bitrate) override {
        // Noted before the failure below, so refused attempts count too. The four lists grow
        // together: entry i of each belongs to the same call.
        opened << cameraName;
        presets.push_back(preset);
        audio.push_back(enableAudio);
        bitrates.push_back(bitrate);
        if (failingOpen) {
            throw DeviceServiceError(QStringLiteral("camera_error"),
                                     QStringLiteral("The camera does not start"));
        }
        // Ids start at 1 and are not reused, so the first camera is {1, 101}. A refused open takes
        // no id.
        const std::int64_t id = ++lastId_;
        names_[id] = cameraName;
        OpenedCamera camera{id, id + 100};
        co_return camera;
    }
    [[nodiscard]] QCoro::Task<QSize> initialize(std::int64_t) override {
        QSize size(640, 480);
        co_return size;
    }
    [[nodiscard]] QCoro::Task<void> dispose(std::int64_t cameraId) override {
        // Erasing an unknown id does nothing, but the counter still rises, so a camera disposed of
        // twice shows up in it.
        names_.erase(cameraId);
        ++disposed;
        co_return;
    }
    [[nodiscard]] QCoro::Task<QSize> setDescription(std::int64_t cameraId,
                                                    QString cameraName) override {
        moved << cameraName;
        // The id stays the same when the camera is switched. An id not in the map is added, so a
        // move after dispose would show up in openNow.
        names_[cameraId] = cameraName;
        QSize size(640, 480);
        co_return size;
    }
    [[nodiscard]] QCoro::Task<void> setFlashMode(std::int64_t, CameraFlashMode mode) override {
        // Noted before the wait, so a test can see that the call has arrived while it is still
        // being held.
        flashModes.push_back(mode);
        if (flashGate) {
            co_await flashGate->future();
        }
        // Read after the gate, so a test can decide on failure while the call is held.
        if (failingFlash) {
            throw DeviceServiceError(QStringLiteral("unsupported"), QStringLiteral("No flash"));
        }
    }
    [[nodiscard]] QCoro::Task<void> setZoomLevel(std::int64_t, double zoom) override {
        zooms.push_back(zoom);
        co_return;
    }
    [[nodiscard]] QCoro::Task<void> setExposureMode(std::int64_t, CameraExposureMode) override {
        co_return;
    }
    [[nodiscard]] QCoro::Task<void> setFocusMode(std::int64_t, CameraFocusMode) override {
        co_return;
    }
    [[nodiscard]] QCoro::Task<void> prepareForVideoRecording(std::int64_t) override { co_return; }
    [[nodiscard]] QCoro::Task<QString> takePicture(std::int64_t) override {
        // The counter goes up first, so the files are CAP_1.jpg, CAP_2.jpg and so on.
        QString path = QDir(folder_).filePath(QStringLiteral("CAP_%1.jpg").arg(++pictures));
        // A real JPEG, so code that decodes the picture works. The folder has to exist already, as
        // saving does not create it.
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(path, "JPEG");
        co_return path;
    }
    [[nodiscard]] QCoro::Task<void> startVideoRecording(std::int64_t) override {
        ++recordings;
        co_return;
    }
    [[nodiscard]] QCoro::Task<QString> stopVideoRecording(std::int64_t) override {
        // Uses the count raised by startVideoRecording: the first start and stop give REC_1.mp4.
        QString path = QDir(folder_).filePath(QStringLiteral("REC_%1.mp4").arg(recordings));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("not really a video");
        co_return path;
    }

    // The camera each open camera shows now.
    QStringList openNow() const {
        // The map is ordered by id, so the names come in the order the cameras were opened.
        QStringList names;
        for (const auto& [id, name] : names_) {
            names << name;
        }
        return names;
    }

    QStringList opened;
    QStringList moved;
    std::vector<ResolutionPreset> presets;
    std::vector<bool> audio;
    std::vector<std::optional<int>> bitrates;
    std::vector<CameraFlashMode> flashModes;
    std::vector<double> zooms;
    // Null means flash calls are not held. While it is set, a call waits until the test finishes
    // this promise.
    std::shared_ptr<QPromise<void>> flashGate;
    bool failingFlash = false;
    bool failingOpen = false;
    int disposed = 0;
    int pictures = 0;
    int recordings = 0;

private:
    QString folder_;
    std::vector<CameraInfo> cameras_;
    std::map<std::int64_t, QString> names_;
    std::int64_t lastId_ = 0;
};

}  // namespace quillmere::testing
