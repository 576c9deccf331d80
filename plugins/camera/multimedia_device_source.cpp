/*
 * Lists the platform's cameras and opens one of them as a capture device. Both ask Qt for the
 * current list each time and keep none, so the device id carried in a description is what links
 * the two. The devices_ member serves only to pass on Qt's signal that the list has changed.
 */
#include "multimedia_device_source.h"

#include "multimedia_capture_device.h"

namespace tarnwell::plugins {

namespace {

// A camera with no stated position, as is usual for a USB webcam, counts as external.
Lens lensOfPosition(QCameraDevice::Position position) {
    switch (position) {
        case QCameraDevice::FrontFace:
            return Lens::front;
        case QCameraDevice::BackFace:
            return Lens::back;
        case QCameraDevice::UnspecifiedPosition:
            break;
    }
    return Lens::external;
}

}  // namespace

MultimediaDeviceSource::MultimediaDeviceSource() {
    connect(&devices_, &QMediaDevices::videoInputsChanged, this,
            &CaptureDeviceSource::camerasChanged);
}

std::vector<CameraDescription> MultimediaDeviceSource::cameras() const {
    std::vector<CameraDescription> cameras;
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        CameraDescription camera;
        camera.name = device.description().toStdString();
        camera.lens = lensOfPosition(device.position());
        camera.deviceId = device.id();
        cameras.push_back(std::move(camera));
    }
    return cameras;
}

std::unique_ptr<CaptureDevice> MultimediaDeviceSource::open(const CameraDescription& camera,
                                                            const CaptureSettings& settings,
                                                            FrameTexture& texture) {
    // Matched by id and not by name, since two cameras may share a name. A camera unplugged since
    // it was listed is not found, and the caller gets null.
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (device.id() == camera.deviceId) {
            return std::make_unique<MultimediaCaptureDevice>(device, settings, texture);
        }
    }
    return nullptr;
}

}  // namespace tarnwell::plugins
