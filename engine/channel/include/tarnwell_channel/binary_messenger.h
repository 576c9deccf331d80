#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tarnwell_engine/messenger.h"

namespace tarnwell::channel {

// The answer to one incoming message. Answered at most once; one dropped unanswered answers
// "not implemented", so that the sender never waits for ever.
class BinaryResponder {
public:
    BinaryResponder(const TwMessenger* messenger, TwMessageResponseHandle* handle);
    BinaryResponder(BinaryResponder&& other) noexcept;
    BinaryResponder& operator=(BinaryResponder&& other) noexcept;
    BinaryResponder(const BinaryResponder&) = delete;
    BinaryResponder& operator=(const BinaryResponder&) = delete;
    ~BinaryResponder();

    void respond(std::span<const uint8_t> data);

private:
    const TwMessenger* messenger_ = nullptr;
    TwMessageResponseHandle* handle_ = nullptr;
};

// C++ face of the engine's messenger.
class BinaryMessenger {
public:
    using Reply = std::function<void(std::vector<uint8_t>)>;
    using Handler = std::function<void(std::vector<uint8_t>, BinaryResponder)>;

    explicit BinaryMessenger(const TwMessenger* messenger) : messenger_(messenger) {}

    void send(const std::string& channel, std::span<const uint8_t> message, Reply reply) const;
    // An empty handler removes the channel's handler.
    void setHandler(const std::string& channel, Handler handler) const;

    const TwMessenger* messenger() const { return messenger_; }

private:
    const TwMessenger* messenger_;
};

}  // namespace tarnwell::channel
