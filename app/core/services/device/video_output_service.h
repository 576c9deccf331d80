/*
 * Declares a service that maps each output's id to its event stream. Outputs are made by create,
 * resized by setViewSize and ended by dispose.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <memory>

#include "quillmere/src/core/i_video_outputs.h"

namespace tarnwell {

class PlatformEventStream;

// The video outputs through their plug-in ("tarnwell/media_video_output"), each output's events
// heard on its own stream.
class VideoOutputService final : public quillmere::IVideoOutputs {
public:
    VideoOutputService();
    // Defined in the source file, because deleting a stream needs the complete type that is only
    // declared above.
    ~VideoOutputService() override;

    [[nodiscard]] QCoro::Task<quillmere::VideoOutputHandle> create(std::intptr_t player, QSize view,
                                                                   EventHandler onEvent) override;
    [[nodiscard]] QCoro::Task<void> setViewSize(std::int64_t id, QSize view) override;
    [[nodiscard]] QCoro::Task<void> dispose(std::int64_t id) override;

private:
    void listen(std::int64_t id, EventHandler onEvent);
    void stopListening(std::int64_t id);

    // Owning, although QPointer itself deletes nothing: an entry's stream must be deleted before
    // the entry is erased.
    std::map<std::int64_t, QPointer<PlatformEventStream>> streams_;
};

}  // namespace tarnwell
