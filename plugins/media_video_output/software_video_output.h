#pragma once

#include <QImage>
#include <QSize>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "frame_texture.h"
#include "tarnwell_channel/event_sink.h"

struct mpv_handle;
struct mpv_render_context;

namespace tarnwell::plugins {

// Shows a libmpv player's pictures in a frame texture: a software render context renders on a
// thread of the output's own at each new frame, at the picture's size but no larger than the
// view. The events tell of the first frame and of each change of the picture's size:
// {"event": "firstFrame" | "size", "width", "height"}. The player must outlive the output.
class SoftwareVideoOutput {
public:
    SoftwareVideoOutput(mpv_handle* player, const TwTextureRegistrar* textures, QSize view);
    // Frees the render context, on its thread, before it returns.
    ~SoftwareVideoOutput();
    SoftwareVideoOutput(const SoftwareVideoOutput&) = delete;
    SoftwareVideoOutput& operator=(const SoftwareVideoOutput&) = delete;

    // Makes the render context; false when libmpv has none for the player.
    bool start();
    std::int64_t textureId() const { return texture_.id(); }
    // The view's new size: the next frame is rendered within it.
    void setView(QSize view);
    // Where the events go from now; the first frame and the size are told at once when they are
    // known already. None stops them.
    void setSink(std::optional<channel::EventSink> sink);

    // The frame's size within the view: the picture's own when it fits, else scaled down to fit
    // with its aspect kept; an empty view leaves the picture as it is.
    static QSize renderSize(QSize picture, QSize view);

private:
    static void onUpdate(void* output);
    void run(std::promise<bool>* made);
    void renderFrame(mpv_render_context* context);
    void tell(const char* event, QSize picture);

    mpv_handle* player_;
    FrameTexture texture_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool dirty_ = false;
    QSize view_;
    QSize picture_;
    bool firstFrameShown_ = false;
    std::optional<channel::EventSink> sink_;
    std::thread renderer_;
};

}  // namespace tarnwell::plugins
