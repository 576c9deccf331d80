#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "tarnwell_engine/texture_registrar.h"

namespace tarnwell::engine {

// The engine's frame textures: the plug-ins' pixel-buffer callbacks by id and the module's
// subscriptions to them. Marks from any thread are carried to the engine's thread, where each
// texture's subscribers hear once for the marks that came since they last heard.
class TextureTable : public QObject {
public:
    TextureTable();
    ~TextureTable() override;

    const TwTextureRegistrar* registrar() const { return &registrar_; }

    std::int64_t registerTexture(TwPixelBufferCallback callback, void* userData,
                                 TwUserDataRelease release);
    void markFrameAvailable(std::int64_t textureId);
    void unregisterTexture(std::int64_t textureId);
    std::int64_t subscribe(std::int64_t textureId, TwTextureFrameCallback callback, void* userData);
    void unsubscribe(std::int64_t subscription);
    bool copyFrame(std::int64_t textureId, TwFrameReceiver receiver, void* userData);

private:
    // A texture lives on while a copy uses it; unregistering waits for the copy.
    struct Texture {
        std::mutex use;
        TwPixelBufferCallback callback = nullptr;
        void* userData = nullptr;
        TwUserDataRelease release = nullptr;
        std::atomic<bool> notifying{false};
    };
    struct Subscription {
        std::int64_t textureId;
        TwTextureFrameCallback callback;
        void* userData;
    };

    std::shared_ptr<Texture> find(std::int64_t textureId) const;
    void notify(std::int64_t textureId);

    mutable std::mutex mutex_;
    std::map<std::int64_t, std::shared_ptr<Texture>> textures_;
    std::map<std::int64_t, Subscription> subscriptions_;
    std::int64_t lastTexture_ = 0;
    std::int64_t lastSubscription_ = 0;
    TwTextureRegistrar registrar_;
};

}  // namespace tarnwell::engine
