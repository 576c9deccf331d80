#pragma once

#include <QImage>
#include <cstdint>
#include <memory>

#include "tarnwell_engine/texture_registrar.h"

namespace tarnwell::plugins {

// A plug-in's frame texture: keeps the latest frame and tells the engine of each new one. Frames
// may be set from any thread. A copy that the engine makes holds the frame it copies, so a frame
// set meanwhile never tears it.
class FrameTexture {
public:
    // Registers with the engine's textures; without them (an engine that has none) the id is 0
    // and frames are only kept.
    explicit FrameTexture(const TwTextureRegistrar* textures);
    // Unregisters: marks afterwards are ignored.
    ~FrameTexture();
    FrameTexture(const FrameTexture&) = delete;
    FrameTexture& operator=(const FrameTexture&) = delete;

    std::int64_t id() const { return id_; }

    // Keeps the frame, in RGBA, and marks it.
    void setFrame(const QImage& frame);
    // Null before the first frame.
    QImage latestFrame() const;

private:
    struct Latest;

    const TwTextureRegistrar* textures_;
    std::shared_ptr<Latest> latest_;
    std::int64_t id_ = 0;
};

}  // namespace tarnwell::plugins
