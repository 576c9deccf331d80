/*
 * Passes frames from whichever thread sets them to the engine's copy callback through one slot
 * guarded by a mutex. setFrame() puts a new constant image in the slot and then marks the texture;
 * the callback takes a share of the image it finds there and lends out its pixels until the buffer
 * is released. The slot itself is shared by the texture object and the callback's user data.
 */
#include "frame_texture.h"

#include <mutex>

namespace tarnwell::plugins {

struct FrameTexture::Latest {
    mutable std::mutex mutex;
    std::shared_ptr<const QImage> frame;

    // Copies the pointer and not the pixels, so the lock is held only briefly; the caller's share
    // keeps the image alive once a newer one replaces it.
    std::shared_ptr<const QImage> get() const {
        const std::lock_guard lock(mutex);
        return frame;
    }
};

namespace {

// What the engine holds while it copies: the buffer and the frame it points into.
struct Lease {
    TwPixelBuffer buffer{};
    std::shared_ptr<const QImage> frame;
};

}  // namespace

FrameTexture::FrameTexture(const TwTextureRegistrar* textures)
    : textures_(textures), latest_(std::make_shared<Latest>()) {
    if (textures_ == nullptr) {
        return;
    }
    using SharedLatest = std::shared_ptr<Latest>;
    // The callback gets a share of the slot rather than this object, so it can still read the slot
    // after the destructor has run. The last function passed below deletes that share.
    auto* owned = new SharedLatest(latest_);
    id_ = textures_->register_texture(
        textures_->self,
        [](void* userData) -> const TwPixelBuffer* {
            std::shared_ptr<const QImage> frame = (*static_cast<SharedLatest*>(userData))->get();
            if (!frame) {
                return nullptr;
            }
            auto* lease = new Lease;
            lease->frame = std::move(frame);
            lease->buffer.rgba = lease->frame->constBits();
            lease->buffer.width = static_cast<size_t>(lease->frame->width());
            lease->buffer.height = static_cast<size_t>(lease->frame->height());
            lease->buffer.release = [](void* context) {
                delete static_cast<Lease*>(context);
            };
            // The buffer is a member of the lease, so releasing it frees the buffer as well as the
            // share in the frame.
            lease->buffer.release_context = lease;
            return &lease->buffer;
        },
        owned, [](void* userData) { delete static_cast<SharedLatest*>(userData); });
}

FrameTexture::~FrameTexture() {
    if (textures_ != nullptr && id_ != 0) {
        textures_->unregister_texture(textures_->self, id_);
    }
}

void FrameTexture::setFrame(const QImage& frame) {
    // Converted before the lock is taken, so a slow conversion does not hold up a reader.
    auto rgba = std::make_shared<const QImage>(
        frame.format() == QImage::Format_RGBA8888 ? frame
                                                  : frame.convertToFormat(QImage::Format_RGBA8888));
    {
        const std::lock_guard lock(latest_->mutex);
        latest_->frame = std::move(rgba);
    }
    // Marked once the lock is gone: a callback run from within this call would otherwise wait on
    // the mutex its own thread holds.
    if (textures_ != nullptr && id_ != 0) {
        textures_->mark_frame_available(textures_->self, id_);
    }
}

QImage FrameTexture::latestFrame() const {
    const std::shared_ptr<const QImage> frame = latest_->get();
    return frame ? *frame : QImage();
}

}  // namespace tarnwell::plugins
