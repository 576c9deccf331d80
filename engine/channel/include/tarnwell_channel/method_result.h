#pragma once

#include <string>

#include "tarnwell_channel/binary_messenger.h"
#include "tarnwell_channel/json.h"
#include "tarnwell_channel/method_response.h"

namespace tarnwell::channel {

// A handler's way to answer one method call, now or later. Move it into whatever finishes the
// work; dropping it unanswered answers "not implemented".
class MethodResult {
public:
    explicit MethodResult(BinaryResponder responder) : responder_(std::move(responder)) {}

    void success(Json result = nullptr) { respond(MethodResponse::success(std::move(result))); }
    void error(std::string code, std::string message = {}, Json details = nullptr) {
        respond(MethodResponse::error(std::move(code), std::move(message), std::move(details)));
    }
    void notImplemented() { respond(MethodResponse::notImplemented()); }
    void respond(const MethodResponse& response);

private:
    BinaryResponder responder_;
};

}  // namespace tarnwell::channel
