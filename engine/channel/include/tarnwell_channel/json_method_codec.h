#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tarnwell_channel/method_call.h"
#include "tarnwell_channel/method_response.h"

namespace tarnwell::channel {

// Method calls as {"method": name, "args": arguments}; answers as [result] for success,
// [code, message, details] for an error, and no bytes at all for "not implemented".
class JsonMethodCodec {
public:
    using Bytes = std::vector<uint8_t>;

    static Bytes encodeMethodCall(const MethodCall& call);
    static std::optional<MethodCall> decodeMethodCall(std::span<const uint8_t> message);
    static Bytes encodeResponse(const MethodResponse& response);
    static MethodResponse decodeResponse(std::span<const uint8_t> message);
};

}  // namespace tarnwell::channel
