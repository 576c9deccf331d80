/*
 * Encodes a method response as JSON and hands the bytes to the call's responder.
 */
#include "tarnwell_channel/method_result.h"

#include "tarnwell_channel/json_method_codec.h"

namespace tarnwell::channel {

void MethodResult::respond(const MethodResponse& response) {
    responder_.respond(JsonMethodCodec::encodeResponse(response));
}

}  // namespace tarnwell::channel
