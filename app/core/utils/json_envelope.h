#pragma once

#include "json_reader.h"

namespace tarnwell::json {

// The server's reply envelope: "version", "statusCode" (an integer), "message" and the object
// "data", read by the data member's own fromJson. A missing or mistyped key throws
// JsonTypeError.
template <typename Response>
Response readEnvelope(const Json& body) {
    Response response;
    response.version = requireString(body, "version");
    response.statusCode = static_cast<int>(requireInteger(body, "statusCode"));
    response.message = requireString(body, "message");
    response.data = decltype(response.data)::fromJson(requireObject(body, "data"));
    return response;
}

}  // namespace tarnwell::json
