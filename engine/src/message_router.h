#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tarnwell_engine/messenger.h"

struct TwMessageResponseHandle {
    TwBinaryReply reply = nullptr;
    void* user_data = nullptr;
};

namespace tarnwell::engine {

// The engine's side of the binary messenger: routes each message to the handler of its channel
// on the engine's thread and carries the answer back. Every delivery is queued, so a handler or
// reply never runs inside the call that caused it.
class MessageRouter : public QObject {
public:
    MessageRouter();
    ~MessageRouter() override;

    const TwMessenger* messenger() const { return &messenger_; }

    void send(std::string channel, std::vector<uint8_t> data, TwBinaryReply reply,
              void* replyUserData);
    void setHandler(std::string channel, TwMessageHandler handler, void* userData,
                    TwUserDataRelease release);
    void respond(TwMessageResponseHandle* response, std::vector<uint8_t> data);

    // The channels that have a handler, in name order.
    std::vector<std::string> handledChannels() const;

private:
    // Owns the handler's user data: releases it exactly once, when the last reference goes.
    struct Handler {
        Handler(TwMessageHandler function, void* userData, TwUserDataRelease release)
            : function(function), userData(userData), release(release) {}
        Handler(const Handler&) = delete;
        Handler& operator=(const Handler&) = delete;
        ~Handler();

        TwMessageHandler function;
        void* userData;
        TwUserDataRelease release;
    };

    void replaceHandler(const std::string& channel, std::shared_ptr<Handler> handler);
    void deliver(const std::string& channel, const std::vector<uint8_t>& data, TwBinaryReply reply,
                 void* replyUserData);

    // Shared so that a handler which replaces itself while it runs keeps its user data alive
    // until it returns.
    std::map<std::string, std::shared_ptr<Handler>> handlers_;
    TwMessenger messenger_;
};

}  // namespace tarnwell::engine
