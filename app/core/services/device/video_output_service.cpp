/*
 * Creates video outputs in the plug-in and passes their events to a handler given for each output.
 * create asks for the output first, because the id in the answer names the event stream that
 * listen then opens. The service owns those streams in streams_ and deletes them in stopListening
 * or in its destructor.
 */
#include "video_output_service.h"

#include "core/platform/platform_event_stream.h"
#include "device_plugin_call.h"

namespace tarnwell {

namespace {

const std::string kVideoOutputChannel = "tarnwell/media_video_output";

// Gives nothing for an unknown kind or a size that is not in integers, and such events never reach
// the handler. A "size" event with width 640 and height 360 becomes QSize(640, 360).
std::optional<quillmere::VideoOutputEvent> videoOutputEventOf(const Json& value) {
    const Json kind = value.value("event", Json());
    const Json width = value.value("width", Json());
    const Json height = value.value("height", Json());
    if (!kind.is_string() || !width.is_number_integer() || !height.is_number_integer()) {
        return std::nullopt;
    }
    quillmere::VideoOutputEvent event;
    event.picture = QSize(width.get<int>(), height.get<int>());
    if (kind == "firstFrame") {
        event.kind = quillmere::VideoOutputEvent::Kind::firstFrame;
    } else if (kind == "size") {
        event.kind = quillmere::VideoOutputEvent::Kind::size;
    } else {
        return std::nullopt;
    }
    return event;
}

}  // namespace

VideoOutputService::VideoOutputService() = default;

// The streams have no parent, so they are deleted here; a QPointer already cleared gives null,
// which delete accepts.
VideoOutputService::~VideoOutputService() {
    for (auto& [id, stream] : streams_) {
        delete stream.data();
    }
}

QCoro::Task<quillmere::VideoOutputHandle> VideoOutputService::create(std::intptr_t player,
                                                                     QSize view,
                                                                     EventHandler onEvent) {
    // The player's pointer-sized handle is widened to 64 bits so that it has one JSON type on each
    // platform.
    Json arguments{{"handle", static_cast<std::int64_t>(player)},
                   {"width", view.width()},
                   {"height", view.height()}};
    const Json made =
        co_await callDevicePlugin(kVideoOutputChannel, "create", std::move(arguments));
    quillmere::VideoOutputHandle handle{.id = made.value("id", std::int64_t{0}),
                                        .textureId = made.value("textureId", std::int64_t{0})};
    // Runs after the wait and touches streams_, so the service must outlive a pending create.
    listen(handle.id, std::move(onEvent));
    co_return handle;
}

void VideoOutputService::listen(std::int64_t id, EventHandler onEvent) {
    // Each output has its own channel: id 7 listens on "tarnwell/media_video_output/7".
    auto* stream = new PlatformEventStream(kVideoOutputChannel + "/" + std::to_string(id));
    // The stream is also the connection's context, so the handler is released together with it.
    QObject::connect(stream, &PlatformEventStream::event, stream,
                     [onEvent = std::move(onEvent)](const Json& value) {
                         if (const auto event = videoOutputEventOf(value)) {
                             onEvent(*event);
                         }
                     });
    streams_[id] = stream;
    // Comes last, when the handler is connected and the stream can be found by its id.
    stream->listen();
}

// An unknown id is ignored, so stopping twice does no harm.
void VideoOutputService::stopListening(std::int64_t id) {
    const auto found = streams_.find(id);
    if (found == streams_.end()) {
        return;
    }
    delete found->second.data();
    streams_.erase(found);
}

QCoro::Task<void> VideoOutputService::setViewSize(std::int64_t id, QSize view) {
    Json arguments{{"id", id}, {"width", view.width()}, {"height", view.height()}};
    co_await callDevicePlugin(kVideoOutputChannel, "setSize", std::move(arguments));
}

QCoro::Task<void> VideoOutputService::dispose(std::int64_t id) {
    // Listening ends before the plug-in is asked, so no event reaches the handler while the output
    // is torn down, and the stream is gone even if the call fails.
    stopListening(id);
    Json arguments{{"id", id}};
    co_await callDevicePlugin(kVideoOutputChannel, "dispose", std::move(arguments));
}

}  // namespace tarnwell
