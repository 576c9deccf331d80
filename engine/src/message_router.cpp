/*
 * Exposes the router to plug-ins and the module as a table of C functions, each of which casts
 * self back and calls the matching method. A message goes from send through the event queue to
 * deliver, which hands the channel's handler a response handle. The handler passes that handle to
 * respond, which queues the reply to the sender. The handler map has no lock, so it is touched on
 * the router's thread.
 */
#include "message_router.h"

#include <QThread>

namespace tarnwell::engine {

namespace {

MessageRouter* routerOf(void* self) {
    return static_cast<MessageRouter*>(self);
}

// Copied because delivery is queued and runs after the caller's buffer may be gone.
std::vector<uint8_t> copyBytes(const uint8_t* data, size_t size) {
    return data == nullptr ? std::vector<uint8_t>{} : std::vector<uint8_t>(data, data + size);
}

}  // namespace

MessageRouter::Handler::~Handler() {
    if (release != nullptr) {
        release(userData);
    }
}

MessageRouter::MessageRouter() {
    // The table holds this object's address, so it must not be used after the router is destroyed.
    messenger_.self = this;
    messenger_.send = [](void* self, const char* channel, const uint8_t* data, size_t size,
                         TwBinaryReply reply, void* replyUserData) {
        routerOf(self)->send(channel, copyBytes(data, size), reply, replyUserData);
    };
    messenger_.set_handler = [](void* self, const char* channel, TwMessageHandler handler,
                                void* userData, TwUserDataRelease release) {
        routerOf(self)->setHandler(channel, handler, userData, release);
    };
    messenger_.send_response = [](void* self, TwMessageResponseHandle* response,
                                  const uint8_t* data, size_t size) {
        routerOf(self)->respond(response, copyBytes(data, size));
    };
}

MessageRouter::~MessageRouter() = default;

void MessageRouter::send(std::string channel, std::vector<uint8_t> data, TwBinaryReply reply,
                         void* replyUserData) {
    QMetaObject::invokeMethod(
        this,
        [this, channel = std::move(channel), data = std::move(data), reply, replyUserData] {
            deliver(channel, data, reply, replyUserData);
        },
        Qt::QueuedConnection);
}

// Takes charge of userData in every case. A null handler removes the channel's registration, and
// userData passed along with it is released right here.
void MessageRouter::setHandler(std::string channel, TwMessageHandler handler, void* userData,
                               TwUserDataRelease release) {
    std::shared_ptr<Handler> entry;
    if (handler != nullptr) {
        entry = std::make_shared<Handler>(handler, userData, release);
    } else if (release != nullptr) {
        release(userData);
    }
    // Registration on the engine's thread takes effect at once, so that a plug-in registered
    // before the first message is sure to receive it.
    if (QThread::currentThread() == thread()) {
        replaceHandler(channel, std::move(entry));
        return;
    }
    // The queued call owns the entry, so if the router goes first, dropping the call still
    // releases the user data.
    QMetaObject::invokeMethod(
        this,
        [this, channel = std::move(channel), entry = std::move(entry)]() mutable {
            replaceHandler(channel, std::move(entry));
        },
        Qt::QueuedConnection);
}

void MessageRouter::replaceHandler(const std::string& channel, std::shared_ptr<Handler> handler) {
    if (handler) {
        handlers_[channel] = std::move(handler);
    } else {
        handlers_.erase(channel);
    }
}

std::vector<std::string> MessageRouter::handledChannels() const {
    std::vector<std::string> channels;
    for (const auto& [channel, handler] : handlers_) {
        channels.push_back(channel);
    }
    return channels;
}

// Consumes the handle: it is deleted after the reply, so each handle may be answered once. A null
// reply means the sender wants no answer, but the handle must still come here to be freed.
void MessageRouter::respond(TwMessageResponseHandle* response, std::vector<uint8_t> data) {
    if (response == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [response, data = std::move(data)] {
            if (response->reply != nullptr) {
                response->reply(data.data(), data.size(), response->user_data);
            }
            delete response;
        },
        Qt::QueuedConnection);
}

void MessageRouter::deliver(const std::string& channel, const std::vector<uint8_t>& data,
                            TwBinaryReply reply, void* replyUserData) {
    auto found = handlers_.find(channel);
    if (found == handlers_.end()) {
        // A channel without a handler is answered at once with null and size 0, so the sender is
        // not left waiting.
        if (reply != nullptr) {
            reply(nullptr, 0, replyUserData);
        }
        return;
    }
    std::shared_ptr<Handler> handler = found->second;
    // Created even when reply is null; ownership passes to the handler until it calls respond.
    auto* response = new TwMessageResponseHandle{reply, replyUserData};
    handler->function(channel.c_str(), data.data(), data.size(), response, handler->userData);
}

}  // namespace tarnwell::engine
