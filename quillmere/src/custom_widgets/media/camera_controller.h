#pragma once

#include <QCoroTask>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "quillmere/src/core/i_camera_service.h"

namespace quillmere {

// One open camera of a camera screen over the engine's camera service: what it was made with,
// which camera it shows, and whether it is initialised and recording. Callers keep a shared
// pointer to it across every call they await.
class CameraController final {
public:
    struct Settings {
        ResolutionPreset preset = ResolutionPreset::max;
        bool enableAudio = false;
        std::optional<int> videoBitrate;
    };

    CameraController(std::shared_ptr<ICameraService> service, CameraInfo description,
                     Settings settings);

    // Opens the camera and starts its preview; its failure is passed on.
    [[nodiscard]] QCoro::Task<void> initialize();
    // Closes the camera; also one still opening, once it has opened. Never fails.
    [[nodiscard]] QCoro::Task<void> dispose();
    [[nodiscard]] QCoro::Task<void> setDescription(CameraInfo description);
    [[nodiscard]] QCoro::Task<void> setFlashMode(CameraFlashMode mode);
    [[nodiscard]] QCoro::Task<void> setZoomLevel(double zoom);
    [[nodiscard]] QCoro::Task<void> setExposureMode(CameraExposureMode mode);
    [[nodiscard]] QCoro::Task<void> setFocusMode(CameraFocusMode mode);
    [[nodiscard]] QCoro::Task<void> prepareForVideoRecording();
    // The path of the JPEG the camera wrote.
    [[nodiscard]] QCoro::Task<QString> takePicture();
    [[nodiscard]] QCoro::Task<void> startVideoRecording();
    // The path of the MP4 once it is whole.
    [[nodiscard]] QCoro::Task<QString> stopVideoRecording();

    const CameraInfo& description() const { return description_; }
    bool isInitialized() const { return initialized_; }
    bool isRecording() const { return recording_; }
    bool isDisposed() const { return disposed_; }
    std::int64_t textureId() const { return opened_ ? opened_->textureId : 0; }
    QSize previewSize() const { return previewSize_; }

private:
    std::int64_t cameraId() const;

    std::shared_ptr<ICameraService> service_;
    CameraInfo description_;
    Settings settings_;
    std::optional<OpenedCamera> opened_;
    QSize previewSize_;
    bool initialized_ = false;
    bool recording_ = false;
    bool disposed_ = false;
};

}  // namespace quillmere
