#pragma once

#include "capture_device.h"

namespace tarnwell::plugins {

// The replayed feeds of TARNWELL_CAMERA_FEEDS: "lens:sensor:path" entries joined by ";", for
// example "back:90:/videos/yard.mp4;front:270:/videos/face.mp4". Each entry is a camera named
// "Feed <n> (<file name>)"; an entry that does not read so is left out with a warning, and a
// path that is missing or no video is listed all the same (it fails to initialise).
class ReplayFeedSource final : public CaptureDeviceSource {
public:
    explicit ReplayFeedSource(const QString& feeds);

    static std::vector<CameraDescription> parse(const QString& feeds);

    std::vector<CameraDescription> cameras() const override { return cameras_; }
    std::unique_ptr<CaptureDevice> open(const CameraDescription& camera,
                                        const CaptureSettings& settings,
                                        FrameTexture& texture) override;

private:
    std::vector<CameraDescription> cameras_;
};

}  // namespace tarnwell::plugins
