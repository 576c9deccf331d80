/*
 * Subscribes to a plug-in's event channel and passes its envelopes on as signals. listen installs
 * a handler, records the stream as the owner of its channel name and sends "listen"; the answer
 * then brings the subscription number. An incoming envelope finds its stream through the owner
 * table and is signalled only if its number matches. Cancelling, listening again or reaching the
 * end clears the number, so late envelopes are dropped. The table is shared by all streams and has
 * no lock, so they belong on one thread.
 */
#include "platform_event_stream.h"

#include <QPointer>
#include <map>
#include <stdexcept>

#include "platform_channel.h"
#include "tarnwell_channel/event_envelope.h"
#include "tarnwell_channel/method_channel.h"

namespace tarnwell {

namespace {

// The stream that receives a channel's envelopes, and the messenger its handler is on.
struct EventsOwner {
    // Becomes null when the stream is destroyed, so the handler's lookup cannot lead to a dead
    // object.
    QPointer<PlatformEventStream> stream;
    const TwMessenger* messenger = nullptr;
};

std::map<std::string, EventsOwner>& eventsOwners() {
    static std::map<std::string, EventsOwner> owners;
    return owners;
}

const TwMessenger* requireMessenger() {
    const TwMessenger* messenger = PlatformChannel::messenger();
    if (messenger == nullptr) {
        throw std::logic_error("The module's messenger is not set");
    }
    return messenger;
}

QString channelText(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

PlatformEventStream::PlatformEventStream(std::string name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {
}

PlatformEventStream::~PlatformEventStream() {
    cancel();
    auto owner = eventsOwners().find(name_);
    // Only the current owner clears the handler and the entry. If streams A and B share a name and
    // B listened last, destroying A leaves B's handler in place.
    if (owner == eventsOwners().end() || owner->second.stream.data() != this) {
        return;
    }
    // The handler is removed only while its messenger is still the module's; a replaced messenger
    // may be gone, so its old pointer is not used.
    if (owner->second.messenger == PlatformChannel::messenger() && owner->second.messenger) {
        channel::BinaryMessenger(owner->second.messenger)
            .setHandler(channel::eventsChannelOf(name_), {});
    }
    eventsOwners().erase(owner);
}

void PlatformEventStream::listen(Json arguments) {
    const TwMessenger* messenger = requireMessenger();
    // The handler captures the name and not this stream, so each envelope goes to whichever stream
    // owns the name when it arrives.
    const std::string name = name_;
    channel::BinaryMessenger(messenger).setHandler(
        channel::eventsChannelOf(name_),
        [name](std::vector<uint8_t> message, channel::BinaryResponder) {
            auto found = eventsOwners().find(name);
            if (found != eventsOwners().end() && found->second.stream) {
                found->second.stream->received(message);
            }
        });
    eventsOwners()[name_] = EventsOwner{this, messenger};

    // The state is set before the call goes out, so that even an immediate answer finds the stream
    // listening and its number current.
    listening_ = true;
    subscription_.reset();
    // Two listens in a row on a new stream get the numbers 1 and 2; the answer that carries 1 is
    // then ignored.
    const std::uint64_t number = ++listenNumber_;
    QPointer<PlatformEventStream> self(this);
    channel::MethodChannel(messenger, name_)
        .invokeMethod("listen", std::move(arguments),
                      [self, number](channel::MethodResponse response) {
                          // The answer may come after the stream is destroyed, in which case it is
                          // dropped.
                          if (self) {
                              self->answered(number, response);
                          }
                      });
}

void PlatformEventStream::cancel() {
    if (!listening_) {
        return;
    }
    listening_ = false;
    // Makes an answer still on its way outdated: a listen numbered 1 no longer matches once this
    // raises the count to 2, so no error is signalled for it.
    ++listenNumber_;
    // Before the answer to "listen" the number is not known; the plug-in then cancels
    // whichever subscription is active, which is this one.
    const Json arguments = subscription_ ? Json{{"subscription", *subscription_}} : Json();
    subscription_.reset();
    // Without a messenger the subscription ends on this side alone, and no call is sent.
    if (const TwMessenger* messenger = PlatformChannel::messenger()) {
        channel::MethodChannel(messenger, name_).invokeMethod("cancel", arguments);
    }
}

void PlatformEventStream::answered(std::uint64_t listenNumber,
                                   const channel::MethodResponse& response) {
    if (listenNumber != listenNumber_ || !listening_) {
        return;
    }
    const Json& result = response.result();
    // The shape is checked before the number is read; a successful answer without an integer falls
    // through to "malformed_response".
    if (response.isSuccess() && result.is_object() && result.contains("subscription")
        && result["subscription"].is_number_integer()) {
        subscription_ = result["subscription"].get<std::int64_t>();
        return;
    }
    // Cleared before the error is signalled, so a slot may call listen again and its new state is
    // not overwritten here.
    listening_ = false;
    if (response.kind() == channel::MethodResponse::Kind::Error) {
        emit error(channelText(response.errorCode()), channelText(response.errorMessage()),
                   response.errorDetails());
    } else if (response.kind() == channel::MethodResponse::Kind::NotImplemented) {
        emit error(QStringLiteral("not_implemented"),
                   QStringLiteral("No implementation found for the stream ") + channelText(name_),
                   Json());
    } else {
        emit error(QStringLiteral("malformed_response"),
                   QStringLiteral("The answer to listen has no subscription number"), Json());
    }
}

void PlatformEventStream::received(const std::vector<uint8_t>& message) {
    const std::optional<channel::EventEnvelope> envelope = channel::EventEnvelope::decode(message);
    // Until the answer to "listen" has stored a number, envelopes are dropped, even those of the
    // subscription being started.
    if (!envelope || !listening_ || !subscription_ || envelope->subscription != *subscription_) {
        return;
    }
    switch (envelope->kind) {
        case channel::EventEnvelope::Kind::Event:
            emit event(envelope->event);
            break;
        case channel::EventEnvelope::Kind::Error:
            emit error(channelText(envelope->errorCode), channelText(envelope->errorMessage),
                       envelope->errorDetails);
            break;
        case channel::EventEnvelope::Kind::End:
            // Reset before ended() is emitted, so that a slot can start a new subscription at once
            // and keep it.
            listening_ = false;
            subscription_.reset();
            emit ended();
            break;
    }
}

}  // namespace tarnwell
