#pragma once

#include <QCoroTask>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace quillmere {

enum class CameraLens { front, back, external };

// A camera the device offers.
struct CameraInfo {
    QString name;
    CameraLens lens = CameraLens::external;
    int sensorOrientation = 0;  // degrees

    bool operator==(const CameraInfo&) const = default;
};

// The most lines of the picture: low 240, medium 480, high 720, veryHigh 1080, ultraHigh 2160,
// max any.
enum class ResolutionPreset { low, medium, high, veryHigh, ultraHigh, max };
enum class CameraFlashMode { off, automatic, always, torch };
enum class CameraExposureMode { automatic, locked };
enum class CameraFocusMode { automatic, locked };

// An open camera: its id for the other calls, and the frame texture of its preview
// (IFrameTextures).
struct OpenedCamera {
    std::int64_t cameraId = 0;
    std::int64_t textureId = 0;
};

// The device's cameras; the application gives the engine one over its camera plug-in. Failures
// come as DeviceServiceError: "unknown_camera" (never made, or disposed of), "camera_not_found",
// "not_initialized" (also while initialising), "already_recording", "not_recording",
// "unsupported" and "zoom_out_of_range" (what the camera lacks), "permission_denied",
// "camera_error".
class ICameraService {
public:
    virtual ~ICameraService() = default;

    [[nodiscard]] virtual QCoro::Task<std::vector<CameraInfo>> availableCameras() = 0;
    [[nodiscard]] virtual QCoro::Task<OpenedCamera> create(QString cameraName,
                                                           ResolutionPreset preset,
                                                           bool enableAudio,
                                                           std::optional<int> videoBitrate) = 0;
    // Starts the preview; gives its size.
    [[nodiscard]] virtual QCoro::Task<QSize> initialize(std::int64_t cameraId) = 0;
    [[nodiscard]] virtual QCoro::Task<void> dispose(std::int64_t cameraId) = 0;
    // Moves the camera, and its texture, to another camera; gives the new preview's size.
    [[nodiscard]] virtual QCoro::Task<QSize> setDescription(std::int64_t cameraId,
                                                            QString cameraName) = 0;
    [[nodiscard]] virtual QCoro::Task<void> setFlashMode(std::int64_t cameraId,
                                                         CameraFlashMode mode) = 0;
    [[nodiscard]] virtual QCoro::Task<void> setZoomLevel(std::int64_t cameraId, double zoom) = 0;
    [[nodiscard]] virtual QCoro::Task<void> setExposureMode(std::int64_t cameraId,
                                                            CameraExposureMode mode) = 0;
    [[nodiscard]] virtual QCoro::Task<void> setFocusMode(std::int64_t cameraId,
                                                         CameraFocusMode mode) = 0;
    [[nodiscard]] virtual QCoro::Task<void> prepareForVideoRecording(std::int64_t cameraId) = 0;
    // A JPEG in the temporary folder; gives its path.
    [[nodiscard]] virtual QCoro::Task<QString> takePicture(std::int64_t cameraId) = 0;
    [[nodiscard]] virtual QCoro::Task<void> startVideoRecording(std::int64_t cameraId) = 0;
    // Gives the MP4's path once the file is whole.
    [[nodiscard]] virtual QCoro::Task<QString> stopVideoRecording(std::int64_t cameraId) = 0;
};

}  // namespace quillmere
