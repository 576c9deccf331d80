/*
 * Renders a libmpv player's pictures in software on a thread of its own and hands them to a frame
 * texture. start launches the thread and waits to learn whether the render context was made. After
 * that, libmpv's update callback and setView only mark the output dirty and wake the thread, which
 * renders the current picture within the current view. mutex_ guards the flags, the view, the sink
 * and the known picture size, while the rendering itself runs outside it.
 */
#include "software_video_output.h"

#include <QtEndian>
#include <future>

#include "quillmere/src/core/mpv_client_library.h"

namespace tarnwell::plugins {

namespace {

std::optional<QSize> pictureSizeOf(const quillmere::MpvClientLibrary& mpv, mpv_handle* player) {
    std::int64_t width = 0;
    std::int64_t height = 0;
    // The player may have no picture yet; a failed read or a size of zero both count as none, and
    // the frame is skipped.
    if (mpv.getProperty(player, "dwidth", MPV_FORMAT_INT64, &width) < 0
        || mpv.getProperty(player, "dheight", MPV_FORMAT_INT64, &height) < 0 || width <= 0
        || height <= 0) {
        return std::nullopt;
    }
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

// libmpv leaves the fourth byte of "rgb0" undefined: the texture's pixels are opaque.
void makeOpaque(QImage& frame) {
    auto* pixel = reinterpret_cast<std::uint32_t*>(frame.bits());
    // Counting width times height covers the whole image because rows of four-byte pixels have no
    // padding in a QImage.
    const std::size_t count = static_cast<std::size_t>(frame.width()) * frame.height();
    // The conversion puts 0xFF in the fourth byte in memory whatever the machine's byte order.
    const std::uint32_t alpha = qToLittleEndian<std::uint32_t>(0xFF000000u);
    for (std::size_t index = 0; index < count; ++index) {
        pixel[index] |= alpha;
    }
}

}  // namespace

SoftwareVideoOutput::SoftwareVideoOutput(mpv_handle* player, const TwTextureRegistrar* textures,
                                         QSize view)
    : player_(player), texture_(textures), view_(view) {
}

SoftwareVideoOutput::~SoftwareVideoOutput() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // Dropped under the lock, so a frame still being rendered can send no event after this.
        sink_.reset();
    }
    wake_.notify_all();
    if (renderer_.joinable()) {
        // The thread uses this object's members, so it must end before they are destroyed.
        renderer_.join();
    }
}

bool SoftwareVideoOutput::start() {
    if (quillmere::MpvClientLibrary::instance() == nullptr || player_ == nullptr) {
        return false;
    }
    // The promise lives on this stack frame. That holds because this method waits for the outcome,
    // and run does not touch the pointer after setting the value.
    std::promise<bool> made;
    std::future<bool> outcome = made.get_future();
    renderer_ = std::thread([this, &made] { run(&made); });
    if (!outcome.get()) {
        // A thread that failed has to be joined here, so that renderer_ is no longer joinable when
        // the output is destroyed.
        renderer_.join();
        return false;
    }
    return true;
}

void SoftwareVideoOutput::setView(QSize view) {
    {
        const std::lock_guard lock(mutex_);
        view_ = view;
        dirty_ = true;
    }
    wake_.notify_all();
}

void SoftwareVideoOutput::setSink(std::optional<channel::EventSink> sink) {
    const std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
    // Told under the same lock that renderFrame takes for its events, so a new listener gets the
    // first frame either from here or from there, not from both.
    if (sink_ && firstFrameShown_) {
        const QSize picture = picture_;
        sink_->success(channel::Json{
            {"event", "firstFrame"}, {"width", picture.width()}, {"height", picture.height()}});
    }
}

QSize SoftwareVideoOutput::renderSize(QSize picture, QSize view) {
    if (view.isEmpty() || (picture.width() <= view.width() && picture.height() <= view.height())) {
        return picture;
    }
    // A 1920x1080 picture in a 1280x1280 view becomes 1280x720. A 4000x1 picture in a 100x100 view
    // would scale to a height of 0, which expandedTo raises to 1.
    return picture.scaled(view, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// libmpv may call this from any of its threads and forbids calls to its API from here, so it only
// sets the flag and wakes the renderer.
void SoftwareVideoOutput::onUpdate(void* output) {
    auto* self = static_cast<SoftwareVideoOutput*>(output);
    {
        const std::lock_guard lock(self->mutex_);
        self->dirty_ = true;
    }
    self->wake_.notify_all();
}

void SoftwareVideoOutput::run(std::promise<bool>* made) {
    const quillmere::MpvClientLibrary& mpv = *quillmere::MpvClientLibrary::instance();
    mpv_render_param create[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
        {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context* context = nullptr;
    if (mpv.renderContextCreate(&context, player_, create) < 0) {
        made->set_value(false);
        return;
    }
    // "this" is handed to libmpv as a plain pointer, so the callback has to be removed before the
    // output goes.
    mpv.renderContextSetUpdateCallback(context, &SoftwareVideoOutput::onUpdate, this);
    made->set_value(true);
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || dirty_; });
            if (stopping_) {
                break;
            }
            // Cleared before rendering, so an update that comes during the render leads to another
            // pass. Several updates in that time make just one.
            dirty_ = false;
        }
        // A size change renders the frame shown again; a new frame is rendered anyway.
        mpv.renderContextUpdate(context);
        renderFrame(context);
    }
    // The callback goes first, so libmpv cannot call into the output while the context is being
    // freed.
    mpv.renderContextSetUpdateCallback(context, nullptr, nullptr);
    mpv.renderContextFree(context);
}

void SoftwareVideoOutput::renderFrame(mpv_render_context* context) {
    const quillmere::MpvClientLibrary& mpv = *quillmere::MpvClientLibrary::instance();
    const std::optional<QSize> picture = pictureSizeOf(mpv, player_);
    if (!picture) {
        return;
    }
    QSize view;
    {
        const std::lock_guard lock(mutex_);
        // Copied so that the lock is not held during the render, which would block setView and
        // libmpv's callback.
        view = view_;
    }
    const QSize size = renderSize(*picture, view);
    QImage frame(size, QImage::Format_RGBA8888);
    if (frame.isNull()) {
        return;
    }
    int renderedSize[2] = {size.width(), size.height()};
    char format[] = "rgb0";
    std::size_t stride = static_cast<std::size_t>(frame.bytesPerLine());
    mpv_render_param render[] = {{MPV_RENDER_PARAM_SW_SIZE, renderedSize},
                                 {MPV_RENDER_PARAM_SW_FORMAT, format},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, frame.bits()},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    // On a failure the texture keeps its former frame and no event is sent.
    if (mpv.renderContextRender(context, render) < 0) {
        return;
    }
    makeOpaque(frame);
    texture_.setFrame(frame);
    const std::lock_guard lock(mutex_);
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        // This is the player's own picture size, not the rendered one, so a new view size alone
        // causes no "size" event.
        picture_ = *picture;
        tell("firstFrame", *picture);
    } else if (picture_ != *picture) {
        picture_ = *picture;
        tell("size", *picture);
    }
}

// The caller must hold mutex_, which guards sink_.
void SoftwareVideoOutput::tell(const char* event, QSize picture) {
    if (sink_) {
        sink_->success(channel::Json{
            {"event", event}, {"width", picture.width()}, {"height", picture.height()}});
    }
}

}  // namespace tarnwell::plugins
