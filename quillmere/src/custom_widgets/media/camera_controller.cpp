/*
 * Drives one camera of the service through the id it received on opening. initialize must have
 * opened the camera before the other calls, which all go through cameraId(); that throws until
 * then and again after dispose. Since dispose can run while another call is awaited, the flags are
 * worked out from disposed_ once the await returns.
 */
#include "quillmere/src/custom_widgets/media/camera_controller.h"

#include <QDebug>

#include "quillmere/src/core/device_service_error.h"

namespace quillmere {

CameraController::CameraController(std::shared_ptr<ICameraService> service, CameraInfo description,
                                   Settings settings)
    : service_(std::move(service)), description_(std::move(description)), settings_(settings) {
}

std::int64_t CameraController::cameraId() const {
    if (!opened_ || disposed_) {
        throw DeviceServiceError(QStringLiteral("not_initialized"),
                                 QStringLiteral("The camera is not initialised"));
    }
    return opened_->cameraId;
}

QCoro::Task<void> CameraController::initialize() {
    opened_ = co_await service_->create(description_.name, settings_.preset, settings_.enableAudio,
                                        settings_.videoBitrate);
    if (disposed_) {
        // Disposed while it opened: close what came.
        co_await service_->dispose(opened_->cameraId);
        co_return;
    }
    previewSize_ = co_await service_->initialize(opened_->cameraId);
    // dispose may have run during the second await. It found opened_ set and closed the camera
    // itself, so only the flag has to stay false here.
    initialized_ = !disposed_;
}

QCoro::Task<void> CameraController::dispose() {
    if (disposed_) {
        co_return;
    }
    // Set before the await, so a second call returns at once and cameraId() refuses new work while
    // the camera closes.
    disposed_ = true;
    initialized_ = false;
    recording_ = false;
    // Nothing to close yet; if initialize is still opening the camera, it sees disposed_ and
    // closes it.
    if (!opened_) {
        co_return;
    }
    try {
        co_await service_->dispose(opened_->cameraId);
    } catch (const std::exception& error) {
        qWarning() << "The camera could not be closed:" << error.what();
    }
}

QCoro::Task<void> CameraController::setDescription(CameraInfo description) {
    previewSize_ = co_await service_->setDescription(cameraId(), description.name);
    // Replaced only after the service has switched, so a failure leaves the old description.
    description_ = std::move(description);
}

// Not a coroutine: a missing camera throws at the call itself, before there is a task to await.
// The forwarding calls below do the same.
QCoro::Task<void> CameraController::setFlashMode(CameraFlashMode mode) {
    return service_->setFlashMode(cameraId(), mode);
}

QCoro::Task<void> CameraController::setZoomLevel(double zoom) {
    return service_->setZoomLevel(cameraId(), zoom);
}

QCoro::Task<void> CameraController::setExposureMode(CameraExposureMode mode) {
    return service_->setExposureMode(cameraId(), mode);
}

QCoro::Task<void> CameraController::setFocusMode(CameraFocusMode mode) {
    return service_->setFocusMode(cameraId(), mode);
}

QCoro::Task<void> CameraController::prepareForVideoRecording() {
    return service_->prepareForVideoRecording(cameraId());
}

QCoro::Task<QString> CameraController::takePicture() {
    return service_->takePicture(cameraId());
}

QCoro::Task<void> CameraController::startVideoRecording() {
    co_await service_->startVideoRecording(cameraId());
    recording_ = !disposed_;
}

QCoro::Task<QString> CameraController::stopVideoRecording() {
    // Cleared before the await, so isRecording() is false even if stopping fails.
    recording_ = false;
    QString path = co_await service_->stopVideoRecording(cameraId());
    co_return path;
}

}  // namespace quillmere
