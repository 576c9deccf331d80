/*
 * Connects producers of pixel frames with subscribers through a table of C functions. A producer
 * registers a callback and marks new frames; the mark is queued to this object's thread, where
 * subscribers are told and can then pull the pixels with copyFrame. The table mutex guards the
 * maps and counters, while each texture's own mutex keeps its callback and user data valid during
 * a copy. Foreign callbacks run without the table mutex, so they may call back into the table.
 */
#include "texture_table.h"

#include <vector>

namespace tarnwell::engine {

namespace {

TextureTable* tableOf(void* self) {
    return static_cast<TextureTable*>(self);
}

}  // namespace

TextureTable::TextureTable() {
    registrar_.self = this;
    registrar_.register_texture = [](void* self, TwPixelBufferCallback callback, void* userData,
                                     TwUserDataRelease release) {
        return tableOf(self)->registerTexture(callback, userData, release);
    };
    registrar_.mark_frame_available = [](void* self, int64_t textureId) {
        tableOf(self)->markFrameAvailable(textureId);
    };
    registrar_.unregister_texture = [](void* self, int64_t textureId) {
        tableOf(self)->unregisterTexture(textureId);
    };
    registrar_.subscribe = [](void* self, int64_t textureId, TwTextureFrameCallback callback,
                              void* userData) {
        return tableOf(self)->subscribe(textureId, callback, userData);
    };
    registrar_.unsubscribe = [](void* self, int64_t subscription) {
        tableOf(self)->unsubscribe(subscription);
    };
    registrar_.copy_frame = [](void* self, int64_t textureId, TwFrameReceiver receiver,
                               void* userData) {
        return tableOf(self)->copyFrame(textureId, receiver, userData);
    };
}

// Ids are gathered first because unregisterTexture takes the same non-recursive mutex and changes
// the map being walked.
TextureTable::~TextureTable() {
    std::vector<std::int64_t> left;
    {
        const std::lock_guard lock(mutex_);
        for (const auto& [id, texture] : textures_) {
            left.push_back(id);
        }
    }
    for (std::int64_t id : left) {
        unregisterTexture(id);
    }
}

std::int64_t TextureTable::registerTexture(TwPixelBufferCallback callback, void* userData,
                                           TwUserDataRelease release) {
    auto texture = std::make_shared<Texture>();
    texture->callback = callback;
    texture->userData = userData;
    texture->release = release;
    const std::lock_guard lock(mutex_);
    // Ids start at 1 and are not reused, so a stale id cannot reach a newer texture.
    const std::int64_t id = ++lastTexture_;
    textures_[id] = std::move(texture);
    return id;
}

// The returned reference keeps the texture object alive even if it is unregistered meanwhile,
// though its callback may then be null.
std::shared_ptr<TextureTable::Texture> TextureTable::find(std::int64_t textureId) const {
    const std::lock_guard lock(mutex_);
    const auto found = textures_.find(textureId);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureTable::markFrameAvailable(std::int64_t textureId) {
    const std::shared_ptr<Texture> texture = find(textureId);
    // One notice on its way is enough: the subscribers copy the latest frame when it comes.
    if (!texture || texture->notifying.exchange(true)) {
        return;
    }
    // Three marks made before the queue runs lead to one notify: the first sets the flag and the
    // other two return above.
    QMetaObject::invokeMethod(
        this, [this, textureId] { notify(textureId); }, Qt::QueuedConnection);
}

void TextureTable::notify(std::int64_t textureId) {
    const std::shared_ptr<Texture> texture = find(textureId);
    if (!texture) {
        return;
    }
    // Cleared before the callbacks, so a frame marked while they run queues a new notice instead
    // of being lost.
    texture->notifying = false;
    // Copied under the lock and called outside it, so a callback may subscribe or unsubscribe
    // without deadlock.
    std::vector<Subscription> listening;
    {
        const std::lock_guard lock(mutex_);
        for (const auto& [id, subscription] : subscriptions_) {
            if (subscription.textureId == textureId) {
                listening.push_back(subscription);
            }
        }
    }
    for (const Subscription& subscription : listening) {
        subscription.callback(textureId, subscription.userData);
    }
}

void TextureTable::unregisterTexture(std::int64_t textureId) {
    std::shared_ptr<Texture> texture;
    {
        const std::lock_guard lock(mutex_);
        const auto found = textures_.find(textureId);
        if (found == textures_.end()) {
            return;
        }
        texture = found->second;
        textures_.erase(found);
    }
    // The texture has already left the map, so no new copy can find it; this lock waits for one in
    // progress before the user data is released.
    const std::lock_guard use(texture->use);
    if (texture->release != nullptr) {
        texture->release(texture->userData);
    }
    // A copy that found the texture before it was erased but locks it only now sees null here and
    // returns false.
    texture->callback = nullptr;
}

// The id is not checked against the registered textures, and unregistering a texture leaves its
// subscriptions in place until they are removed.
std::int64_t TextureTable::subscribe(std::int64_t textureId, TwTextureFrameCallback callback,
                                     void* userData) {
    const std::lock_guard lock(mutex_);
    const std::int64_t id = ++lastSubscription_;
    subscriptions_[id] = Subscription{textureId, callback, userData};
    return id;
}

void TextureTable::unsubscribe(std::int64_t subscription) {
    const std::lock_guard lock(mutex_);
    subscriptions_.erase(subscription);
}

bool TextureTable::copyFrame(std::int64_t textureId, TwFrameReceiver receiver, void* userData) {
    const std::shared_ptr<Texture> texture = find(textureId);
    if (!texture) {
        return false;
    }
    // Held through the callback, receiver and frame release, so none of them may copy or
    // unregister this same texture.
    const std::lock_guard use(texture->use);
    if (texture->callback == nullptr) {
        return false;
    }
    const TwPixelBuffer* frame = texture->callback(texture->userData);
    if (frame == nullptr) {
        return false;
    }
    // The receiver must take what it needs before returning, since the frame is released right
    // after.
    receiver(frame->rgba, frame->width, frame->height, userData);
    if (frame->release != nullptr) {
        frame->release(frame->release_context);
    }
    return true;
}

}  // namespace tarnwell::engine
