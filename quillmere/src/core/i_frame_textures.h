#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>

namespace quillmere {

// The plug-ins' frame textures (a camera's preview); the application gives the engine them over
// the engine's texture table.
class IFrameTextures {
public:
    // Ends the notices when destroyed.
    class Subscription {
    public:
        virtual ~Subscription() = default;
    };

    virtual ~IFrameTextures() = default;

    // onFrame runs on the UI thread after the texture has new frames (several may give one
    // call), until the subscription is destroyed.
    virtual std::unique_ptr<Subscription> subscribe(std::int64_t textureId,
                                                    std::function<void()> onFrame) = 0;
    // A copy of the texture's latest frame in RGBA; a null image while it has none or when the
    // texture is unknown.
    virtual QImage latestFrame(std::int64_t textureId) const = 0;
};

}  // namespace quillmere
