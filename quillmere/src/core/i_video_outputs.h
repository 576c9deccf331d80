#pragma once

#include <QCoroTask>
#include <QSize>
#include <cstdint>
#include <functional>

namespace quillmere {

// A video output: a player's pictures rendered into the frame texture of the id.
struct VideoOutputHandle {
    std::int64_t id = 0;
    std::int64_t textureId = 0;
};

// What a video output tells: its first frame, and each change of the picture's size.
struct VideoOutputEvent {
    enum class Kind { firstFrame, size };
    Kind kind = Kind::firstFrame;
    QSize picture;
};

// The platform's video outputs; the application gives the engine them over its video output
// plug-in's channel.
class IVideoOutputs {
public:
    using EventHandler = std::function<void(VideoOutputEvent)>;

    virtual ~IVideoOutputs() = default;

    // An output for the libmpv player at the address (in this process), rendering within the
    // view's size. The events come on the UI thread until the output is disposed. Throws when
    // no output can be made.
    [[nodiscard]] virtual QCoro::Task<VideoOutputHandle> create(std::intptr_t player, QSize view,
                                                                EventHandler onEvent) = 0;
    [[nodiscard]] virtual QCoro::Task<void> setViewSize(std::int64_t id, QSize view) = 0;
    // Ends with the output's render context freed: the player may be destroyed then.
    [[nodiscard]] virtual QCoro::Task<void> dispose(std::int64_t id) = 0;
};

}  // namespace quillmere
