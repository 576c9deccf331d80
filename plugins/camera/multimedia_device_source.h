#pragma once

#include <QMediaDevices>

#include "capture_device.h"

namespace tarnwell::plugins {

// The platform's cameras as Qt Multimedia lists them, following its changes. Qt gives no sensor
// orientation: every camera has 0.
class MultimediaDeviceSource final : public CaptureDeviceSource {
public:
    MultimediaDeviceSource();

    std::vector<CameraDescription> cameras() const override;
    std::unique_ptr<CaptureDevice> open(const CameraDescription& camera,
                                        const CaptureSettings& settings,
                                        FrameTexture& texture) override;

private:
    QMediaDevices devices_;
};

}  // namespace tarnwell::plugins
