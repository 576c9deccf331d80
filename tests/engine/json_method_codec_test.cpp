/*
 * Pins the JSON wire form of method calls and their responses, byte for byte where text is
 * compared. A call is an object with "method" and "args"; a response is an array of one element
 * for success, an array of three for an error, or no bytes at all for not implemented. Input
 * outside these forms must yield an empty call or an error response, never an exception or a
 * success.
 */
#include "tarnwell_channel/json_method_codec.h"

#include <gtest/gtest.h>

#include <string_view>

using tarnwell::channel::Json;
using tarnwell::channel::JsonMethodCodec;
using tarnwell::channel::MethodCall;
using tarnwell::channel::MethodResponse;

namespace {

std::vector<uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string text(const std::vector<uint8_t>& data) {
    return {data.begin(), data.end()};
}

}  // namespace

TEST(JsonMethodCodec, MethodCallKeepsArgumentsExactly) {
    // 174.0 and 174 must stay different on the wire, a floating-point number and an integer, and
    // the keys must keep their order.
    const MethodCall call{"write", Json::parse(R"({"key":"Token","size":174.0,"count":174})")};
    const auto encoded = JsonMethodCodec::encodeMethodCall(call);
    EXPECT_EQ(text(encoded),
              R"({"method":"write","args":{"key":"Token","size":174.0,"count":174}})");
    EXPECT_EQ(JsonMethodCodec::decodeMethodCall(encoded), call);
}

TEST(JsonMethodCodec, RejectsMessagesThatAreNotMethodCalls) {
    // In turn: no bytes, no JSON, JSON that is not an object, an object without a method, and a
    // method that is not a string.
    for (const char* message : {"", "not json", "[1,2]", R"({"args":1})", R"({"method":3})"}) {
        EXPECT_FALSE(JsonMethodCodec::decodeMethodCall(bytes(message))) << message;
    }
}

TEST(JsonMethodCodec, MethodCallWithoutArgumentsHasNullArguments) {
    const auto call = JsonMethodCodec::decodeMethodCall(bytes(R"({"method":"ping"})"));
    ASSERT_TRUE(call);
    EXPECT_TRUE(call->arguments.is_null());
}

TEST(JsonMethodCodec, ResponsesRoundTrip) {
    // The key "b" before "a" shows that members are not sorted, and a success without a value
    // still sends [null], since empty bytes already mean not implemented.
    const struct {
        MethodResponse response;
        const char* wire;
    } cases[] = {
        {MethodResponse::success(Json::parse(R"({"b":1,"a":2.5})")), R"([{"b":1,"a":2.5}])"},
        {MethodResponse::success(), "[null]"},
        {MethodResponse::error("denied", "No access", Json{{"status", 401}}),
         R"(["denied","No access",{"status":401}])"},
        {MethodResponse::notImplemented(), ""},
    };
    for (const auto& [response, wire] : cases) {
        const auto encoded = JsonMethodCodec::encodeResponse(response);
        EXPECT_EQ(text(encoded), wire);
        EXPECT_EQ(JsonMethodCodec::decodeResponse(encoded), response) << wire;
    }
}

TEST(JsonMethodCodec, ErrorWithNullMessageDecodesToEmptyMessage) {
    EXPECT_EQ(JsonMethodCodec::decodeResponse(bytes(R"(["failed",null,null])")),
              MethodResponse::error("failed"));
}

TEST(JsonMethodCodec, UndecodableResponseIsAnErrorNotASuccess) {
    // "[1,2]" has neither one element nor three; the last case has three, but its error code is a
    // number and not a string.
    for (const char* wire : {"{", "{}", "[1,2]", "[1,\"a\",null]"}) {
        EXPECT_EQ(JsonMethodCodec::decodeResponse(bytes(wire)).errorCode(), "malformed_response")
            << wire;
    }
}

TEST(JsonMethodCodec, InvalidUtf8IsReplacedInsteadOfThrowing) {
    // The byte 0xFF never occurs in valid UTF-8. It comes back as the three bytes EF BF BD, the
    // replacement character U+FFFD, with the text around it unchanged.
    const MethodCall call{"log", std::string("bad \xff byte")};
    const auto decoded = JsonMethodCodec::decodeMethodCall(JsonMethodCodec::encodeMethodCall(call));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->arguments.get<std::string>(), "bad \xEF\xBF\xBD byte");
}
