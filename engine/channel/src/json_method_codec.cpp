/*
 * Translates method calls and their responses to and from JSON bytes. A call is an object with
 * method and args. A response is told by its shape: an array of one element is a success, one of
 * three is an error, and no bytes at all mean not implemented. Malformed input does not throw: a
 * bad call gives nullopt, a bad response an error response.
 */
#include "tarnwell_channel/json_method_codec.h"

namespace tarnwell::channel {

namespace {

JsonMethodCodec::Bytes toBytes(const Json& value) {
    // Text that is not valid UTF-8 is replaced rather than failing the whole message.
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return {text.begin(), text.end()};
}

Json parse(std::span<const uint8_t> message) {
    return Json::parse(message.begin(), message.end(), nullptr, false);
}

}  // namespace

JsonMethodCodec::Bytes JsonMethodCodec::encodeMethodCall(const MethodCall& call) {
    return toBytes(Json{{"method", call.method}, {"args", call.arguments}});
}

std::optional<MethodCall> JsonMethodCodec::decodeMethodCall(std::span<const uint8_t> message) {
    const Json value = parse(message);
    if (!value.is_object() || !value.contains("method") || !value["method"].is_string()) {
        return std::nullopt;
    }
    return MethodCall{value["method"].get<std::string>(), value.value("args", Json())};
}

JsonMethodCodec::Bytes JsonMethodCodec::encodeResponse(const MethodResponse& response) {
    switch (response.kind()) {
        case MethodResponse::Kind::Success:
            // Json::array keeps the wrapper an array. In a plain brace list, a result such as
            // ["a", 1] could be taken for a key and its value and become {"a": 1}. A null result
            // gives [null], which is still not empty and so stays a success.
            return toBytes(Json::array({response.result()}));
        case MethodResponse::Kind::Error:
            return toBytes(Json::array(
                {response.errorCode(), response.errorMessage(), response.errorDetails()}));
        case MethodResponse::Kind::NotImplemented:
            break;
    }
    return {};
}

MethodResponse JsonMethodCodec::decodeResponse(std::span<const uint8_t> message) {
    if (message.empty()) {
        return MethodResponse::notImplemented();
    }
    const Json value = parse(message);
    if (value.is_array() && value.size() == 1) {
        return MethodResponse::success(value[0]);
    }
    if (value.is_array() && value.size() == 3 && value[0].is_string()) {
        // A message that is not a string becomes empty, while a code that is not a string fails
        // the test above and ends as malformed_response.
        std::string text = value[1].is_string() ? value[1].get<std::string>() : std::string();
        return MethodResponse::error(value[0].get<std::string>(), std::move(text), value[2]);
    }
    return MethodResponse::error("malformed_response", "The answer is not a method response");
}

}  // namespace tarnwell::channel
