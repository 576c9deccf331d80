/*
 * Keeps the video outputs that a module creates, each under a number of its own, and answers their
 * creation, resizing and disposal. create starts an output, stores it and opens an event channel
 * named after its number; the later calls find it again by that number. The map holds the lasting
 * reference to an output, and the event handler only a weak one, so disposal ends the output even
 * if the channel's handler lives on. mutex_ guards the map and the next number.
 */
#include "video_outputs.h"

#include "tarnwell_channel/event_channel.h"
#include "tarnwell_channel/method_channel.h"

namespace tarnwell::plugins {

namespace {

using channel::Json;

// The events of one output for the module's listener.
class VideoOutputEvents final : public channel::EventChannel::StreamHandler {
public:
    explicit VideoOutputEvents(std::weak_ptr<SoftwareVideoOutput> output)
        : output_(std::move(output)) {}

    std::optional<channel::EventChannel::Error> onListen(const Json&,
                                                         channel::EventSink sink) override {
        // Locking the weak pointer keeps the output alive for the length of this call, even if it
        // is disposed meanwhile.
        const std::shared_ptr<SoftwareVideoOutput> output = output_.lock();
        if (!output) {
            return channel::EventChannel::Error{"unknown_id", "The video output is disposed", {}};
        }
        output->setSink(std::move(sink));
        return std::nullopt;
    }
    void onCancel() override {
        if (const std::shared_ptr<SoftwareVideoOutput> output = output_.lock()) {
            output->setSink(std::nullopt);
        }
    }

private:
    std::weak_ptr<SoftwareVideoOutput> output_;
};

// The number is added after a slash, so output 3 has a channel whose name ends in "/3".
std::string eventsChannelOf(std::int64_t id) {
    return std::string(VideoOutputs::kChannel) + "/" + std::to_string(id);
}

QSize viewOf(const Json& arguments) {
    const Json width = arguments.value("width", Json());
    const Json height = arguments.value("height", Json());
    // Unless both are numbers the size is empty, and renderSize then leaves the picture at its own
    // size.
    return width.is_number() && height.is_number() ? QSize(width.get<int>(), height.get<int>())
                                                   : QSize();
}

}  // namespace

VideoOutputs::VideoOutputs(const TwPluginRegistrar& registrar) : registrar_(registrar) {
}

void VideoOutputs::registerOn(const TwPluginRegistrar& registrar) {
    // Lives as long as the engine's messenger keeps the handler.
    auto outputs = std::make_shared<VideoOutputs>(registrar);
    channel::MethodChannel(registrar.messenger, kChannel)
        .setMethodCallHandler(
            [outputs](const channel::MethodCall& call, channel::MethodResult result) {
                outputs->handle(call, std::move(result));
            });
}

void VideoOutputs::handle(const channel::MethodCall& call, channel::MethodResult result) {
    if (call.method == "create") {
        create(call.arguments, std::move(result));
    } else if (call.method == "setSize") {
        setSize(call.arguments, std::move(result));
    } else if (call.method == "dispose") {
        dispose(call.arguments, std::move(result));
    } else {
        result.notImplemented();
    }
}

void VideoOutputs::create(const Json& arguments, channel::MethodResult result) {
    const Json handle = arguments.value("handle", Json());
    // The handle is the player's address as an integer, so zero would be a null player. Other
    // values cannot be checked here: the caller must pass a live player.
    if (!handle.is_number_integer() || handle.get<std::int64_t>() == 0) {
        result.error("bad_arguments", "A player's \"handle\" is required");
        return;
    }
    auto* player =
        reinterpret_cast<mpv_handle*>(static_cast<std::intptr_t>(handle.get<std::int64_t>()));
    auto output =
        std::make_shared<SoftwareVideoOutput>(player, registrar_.textures, viewOf(arguments));
    // A failed output has not been stored and has used up no number; it is destroyed on return.
    if (!output->start()) {
        result.error("render_context_failed", "The player's pictures cannot be rendered");
        return;
    }
    std::int64_t id = 0;
    {
        const std::lock_guard lock(mutex_);
        id = nextId_++;
        outputs_.emplace(id, output);
    }
    // The handler is in place before the answer goes out, so the module can listen as soon as it
    // learns the number.
    channel::EventChannel(registrar_.messenger, eventsChannelOf(id))
        .setStreamHandler(std::make_shared<VideoOutputEvents>(output));
    result.success(Json{{"id", id}, {"textureId", output->textureId()}});
}

// The returned pointer shares ownership, so the output stays valid after the lock is released,
// even if it is disposed at the same time.
std::shared_ptr<SoftwareVideoOutput> VideoOutputs::find(const Json& arguments) {
    const Json id = arguments.value("id", Json());
    if (!id.is_number_integer()) {
        return nullptr;
    }
    const std::lock_guard lock(mutex_);
    const auto found = outputs_.find(id.get<std::int64_t>());
    return found == outputs_.end() ? nullptr : found->second;
}

void VideoOutputs::setSize(const Json& arguments, channel::MethodResult result) {
    const std::shared_ptr<SoftwareVideoOutput> output = find(arguments);
    if (!output) {
        result.error("unknown_id", "No such video output");
        return;
    }
    // Missing or non-numeric sizes are not an error: they lift the limit on the rendered size.
    output->setView(viewOf(arguments));
    result.success();
}

void VideoOutputs::dispose(const Json& arguments, channel::MethodResult result) {
    std::shared_ptr<SoftwareVideoOutput> output;
    {
        const std::lock_guard lock(mutex_);
        const Json id = arguments.value("id", Json());
        const auto found =
            id.is_number_integer() ? outputs_.find(id.get<std::int64_t>()) : outputs_.end();
        // Covers an id that is no integer, one never given out and one already disposed, so a
        // second disposal is answered with an error.
        if (found == outputs_.end()) {
            result.error("unknown_id", "No such video output");
            return;
        }
        // The channel's name is built from the map entry, so this has to come before the erase.
        channel::EventChannel(registrar_.messenger, eventsChannelOf(found->first))
            .setStreamHandler(nullptr);
        // Moved out so that the output is destroyed after the lock is released: its destructor
        // waits for the render thread, and other calls need not wait with it.
        output = std::move(found->second);
        outputs_.erase(found);
    }
    // The last owner: the render context is freed here, before the answer.
    output.reset();
    result.success();
}

}  // namespace tarnwell::plugins
