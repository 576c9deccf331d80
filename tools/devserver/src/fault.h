#pragma once

#include <chrono>
#include <expected>
#include <optional>
#include <string>

#include "json.h"

namespace httplib {
struct Response;
}

namespace tarnwell::devserver {

// A misbehaviour a test asks for: which requests it hits, and what they get instead of the
// normal answer. A fault with only a delay slows the normal answer down.
struct Fault {
    int id = 0;
    std::optional<std::string> method;  // any method when absent
    std::string path;                   // a trailing '*' makes it a prefix
    std::chrono::milliseconds delay{0};
    std::optional<int> status;
    std::optional<std::string> body;
    // The body came as "bodyBase64": bytes that need not be text (a truncated image, say).
    bool bodyIsBinary = false;
    std::optional<std::string> contentType;  // "application/json" when absent
    bool malformed = false;
    bool drop = false;
    // The normal answer, with the connection closed after this many bytes of its body.
    std::optional<int> dropAfterBytes;
    // The connection closed once the request has been read, before any byte of an answer; the
    // server does that itself (hangUp), since it needs the request.
    bool dropBeforeAnswer = false;
    // The body goes out in small pieces this far apart: a slow link that keeps moving.
    std::chrono::milliseconds pace{0};
    std::optional<int> times;  // until cleared when absent
    int skip = 0;              // matching requests that pass untouched before it hits

    // Reads the admin API's form; unknown fields are refused so that a misspelt one does not
    // quietly turn into a fault that does nothing.
    static std::expected<Fault, std::string> fromJson(const Json& json);
    Json toJson() const;

    bool matches(const std::string& requestMethod, const std::string& requestPath) const;
    // False for a fault that only delays.
    bool replacesResponse() const;
    void respond(httplib::Response& response) const;
    // Cuts the body of an answer a route gave, when the fault says so.
    void cut(httplib::Response& response) const;
    // Sends the body of the answer slowly, when the fault says so.
    void slowDown(httplib::Response& response) const;
};

}  // namespace tarnwell::devserver
