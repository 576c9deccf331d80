#pragma once

#include "quillmere/src/core/i_frame_textures.h"
#include "tarnwell_engine/texture_registrar.h"

namespace tarnwell {

// The engine's frame textures as the module and its forms engine reach them.
class PlatformTextures final : public quillmere::IFrameTextures {
public:
    // The engine's table, set once when the engine starts the module; none without an engine.
    static void setRegistrar(const TwTextureRegistrar* textures);
    static const TwTextureRegistrar* registrar();

    // Without a table nothing is ever heard.
    std::unique_ptr<Subscription> subscribe(std::int64_t textureId,
                                            std::function<void()> onFrame) override;
    QImage latestFrame(std::int64_t textureId) const override;
};

}  // namespace tarnwell
