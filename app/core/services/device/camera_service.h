/*
 * Offers the work with cameras as coroutines: a caller lists the cameras, opens one with create,
 * and then names the camera by an id in each later call. The class declares no fields, so it is
 * the caller who has to keep the ids between calls. The private callFor takes the id apart from a
 * call's further arguments, and being static it needs no service object.
 */
#pragma once

#include "core/utils/json.h"
#include "quillmere/src/core/i_camera_service.h"

namespace tarnwell {

// The cameras through the camera plug-in ("tarnwell/camera").
class CameraService final : public quillmere::ICameraService {
public:
    [[nodiscard]] QCoro::Task<std::vector<quillmere::CameraInfo>> availableCameras() override;
    // The name is taken by value because a coroutine may still be suspended when the caller's own
    // string is gone.
    [[nodiscard]] QCoro::Task<quillmere::OpenedCamera> create(
        QString cameraName, quillmere::ResolutionPreset preset, bool enableAudio,
        std::optional<int> videoBitrate) override;
    [[nodiscard]] QCoro::Task<QSize> initialize(std::int64_t cameraId) override;
    // There is no result, but the task must still be awaited: a failure reaches the caller through
    // it alone.
    [[nodiscard]] QCoro::Task<void> dispose(std::int64_t cameraId) override;
    [[nodiscard]] QCoro::Task<QSize> setDescription(std::int64_t cameraId,
                                                    QString cameraName) override;
    [[nodiscard]] QCoro::Task<void> setFlashMode(std::int64_t cameraId,
                                                 quillmere::CameraFlashMode mode) override;
    [[nodiscard]] QCoro::Task<void> setZoomLevel(std::int64_t cameraId, double zoom) override;
    [[nodiscard]] QCoro::Task<void> setExposureMode(std::int64_t cameraId,
                                                    quillmere::CameraExposureMode mode) override;
    [[nodiscard]] QCoro::Task<void> setFocusMode(std::int64_t cameraId,
                                                 quillmere::CameraFocusMode mode) override;
    [[nodiscard]] QCoro::Task<void> prepareForVideoRecording(std::int64_t cameraId) override;
    [[nodiscard]] QCoro::Task<QString> takePicture(std::int64_t cameraId) override;
    [[nodiscard]] QCoro::Task<void> startVideoRecording(std::int64_t cameraId) override;
    [[nodiscard]] QCoro::Task<QString> stopVideoRecording(std::int64_t cameraId) override;

private:
    // A call about one camera: its id and the further arguments.
    [[nodiscard]] static QCoro::Task<Json> callFor(std::string method, std::int64_t cameraId,
                                                   Json arguments);
};

}  // namespace tarnwell
