/*
 * Puts C++ types over the engine's C function table. Replies and handlers cross it as a plain
 * function pointer with a user-data pointer, behind which a std::function lives on the heap. An
 * incoming message is copied into a vector and passed on with a responder that holds the response
 * handle until its first use.
 */
#include "tarnwell_channel/binary_messenger.h"

#include <utility>

namespace tarnwell::channel {

BinaryResponder::BinaryResponder(const TwMessenger* messenger, TwMessageResponseHandle* handle)
    : messenger_(messenger), handle_(handle) {
}

BinaryResponder::BinaryResponder(BinaryResponder&& other) noexcept
    : messenger_(other.messenger_), handle_(std::exchange(other.handle_, nullptr)) {
}

BinaryResponder& BinaryResponder::operator=(BinaryResponder&& other) noexcept {
    if (this != &other) {
        // Answers the handle held so far with no bytes; overwriting it would leave its sender
        // waiting.
        respond({});
        messenger_ = other.messenger_;
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

BinaryResponder::~BinaryResponder() {
    respond({});
}

void BinaryResponder::respond(std::span<const uint8_t> data) {
    if (handle_ == nullptr) {
        return;
    }
    // The handle is cleared before the call is made, so a second respond() or the destructor finds
    // nothing left to answer.
    messenger_->send_response(messenger_->self, std::exchange(handle_, nullptr), data.data(),
                              data.size());
}

void BinaryMessenger::send(const std::string& channel, std::span<const uint8_t> message,
                           Reply reply) const {
    if (!reply) {
        messenger_->send(messenger_->self, channel.c_str(), message.data(), message.size(), nullptr,
                         nullptr);
        return;
    }
    // Freed by the callback once the reply has run, so the callback may run only once.
    auto* pending = new Reply(std::move(reply));
    messenger_->send(
        messenger_->self, channel.c_str(), message.data(), message.size(),
        [](const uint8_t* data, size_t size, void* userData) {
            // Null data and an empty answer both reach the reply as an empty vector.
            auto* replyFunction = static_cast<Reply*>(userData);
            (*replyFunction)(data == nullptr ? std::vector<uint8_t>{}
                                             : std::vector<uint8_t>(data, data + size));
            delete replyFunction;
        },
        pending);
}

void BinaryMessenger::setHandler(const std::string& channel, Handler handler) const {
    if (!handler) {
        messenger_->set_handler(messenger_->self, channel.c_str(), nullptr, nullptr, nullptr);
        return;
    }
    struct HandlerState {
        const TwMessenger* messenger;
        Handler handler;
    };
    // Belongs to the messenger's registration from here on and is freed by the last function
    // passed below.
    auto* state = new HandlerState{messenger_, std::move(handler)};
    messenger_->set_handler(
        messenger_->self, channel.c_str(),
        [](const char*, const uint8_t* data, size_t size, TwMessageResponseHandle* response,
           void* userData) {
            auto* handlerState = static_cast<HandlerState*>(userData);
            handlerState->handler(
                data == nullptr ? std::vector<uint8_t>{} : std::vector<uint8_t>(data, data + size),
                BinaryResponder(handlerState->messenger, response));
        },
        state, [](void* userData) { delete static_cast<HandlerState*>(userData); });
}

}  // namespace tarnwell::channel
