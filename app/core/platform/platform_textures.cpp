/*
 * Reaches frame textures through a table of function pointers held in one module-wide pointer.
 * setRegistrar has to store that table first; until then subscribe gives an inert subscription and
 * latestFrame a null image. A live subscription keeps the table it began with, so at its end it
 * can tell whether that table is still the current one.
 */
#include "platform_textures.h"

#include <cstring>

namespace tarnwell {

namespace {

const TwTextureRegistrar* moduleTextures = nullptr;

// Ends its notices when it goes; it keeps the table it subscribed on.
class TextureSubscription final : public quillmere::IFrameTextures::Subscription {
public:
    TextureSubscription(const TwTextureRegistrar* textures, std::int64_t textureId,
                        std::function<void()> onFrame)
        : textures_(textures), onFrame_(std::move(onFrame)) {
        // The table gets this object's address as user data, so the object must stay where it is;
        // onFrame_ is already set by then.
        id_ = textures_->subscribe(
            textures_->self, textureId,
            [](int64_t, void* userData) {
                static_cast<TextureSubscription*>(userData)->onFrame_();
            },
            this);
    }
    ~TextureSubscription() override {
        // A table that was replaced or cleared in the meantime is not called again.
        if (textures_ == moduleTextures) {
            textures_->unsubscribe(textures_->self, id_);
        }
    }

private:
    const TwTextureRegistrar* textures_;
    std::function<void()> onFrame_;
    std::int64_t id_ = 0;
};

class NoSubscription final : public quillmere::IFrameTextures::Subscription {};

}  // namespace

void PlatformTextures::setRegistrar(const TwTextureRegistrar* textures) {
    moduleTextures = textures;
}

const TwTextureRegistrar* PlatformTextures::registrar() {
    return moduleTextures;
}

std::unique_ptr<quillmere::IFrameTextures::Subscription> PlatformTextures::subscribe(
    std::int64_t textureId, std::function<void()> onFrame) {
    if (moduleTextures == nullptr) {
        return std::make_unique<NoSubscription>();
    }
    return std::make_unique<TextureSubscription>(moduleTextures, textureId, std::move(onFrame));
}

QImage PlatformTextures::latestFrame(std::int64_t textureId) const {
    QImage copy;
    if (moduleTextures == nullptr) {
        return copy;
    }
    moduleTextures->copy_frame(
        moduleTextures->self, textureId,
        [](const uint8_t* rgba, size_t width, size_t height, void* userData) {
            QImage frame(static_cast<int>(width), static_cast<int>(height),
                         QImage::Format_RGBA8888);
            if (frame.isNull()) {
                return;
            }
            // Four bytes a pixel leave no padding between rows, so one copy does: 640 by 480 is
            // 480 rows of 2560 bytes, 1228800 in all.
            std::memcpy(frame.bits(), rgba, width * height * 4);
            *static_cast<QImage*>(userData) = std::move(frame);
        },
        &copy);
    return copy;
}

}  // namespace tarnwell
