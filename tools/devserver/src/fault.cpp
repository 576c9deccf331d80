#include "fault.h"

#include <httplib.h>
#include <algorithm>
#include <array>
#include <memory>
#include <thread>
#include <utility>

#include "ascii_text.h"
#include "base64.h"
#include "json_response.h"

namespace tarnwell::devserver {

namespace {

constexpr std::array knownFields{
    "method",           "path",        "status",    "delayMs", "body",
    "bodyBase64",       "contentType", "malformed", "drop",    "dropAfterBytes",
    "dropBeforeAnswer", "paceMs",      "times",     "skip"};

// Long enough that the client waits for more body than ever comes.
constexpr size_t droppedBodyLength = 1024;

// What a paced answer sends at a time.
constexpr size_t pacedPieceBytes = 64;

// Thrown while reading a fault and turned into the error result at the top, so each field
// reader stays a plain function.
struct InvalidFault {
    std::string message;
};

[[noreturn]] void refuse(std::string message) {
    throw InvalidFault{std::move(message)};
}

std::string fieldError(const char* field, const std::string& expectation) {
    return std::string("fault field '") + field + "' must be " + expectation;
}

void checkKnownFields(const Json& json) {
    for (const auto& [key, value] : json.items()) {
        if (std::ranges::find(knownFields, key) == knownFields.end()) {
            refuse("unknown fault field '" + key + "'");
        }
    }
}

std::optional<std::string> optionalString(const Json& json, const char* field) {
    if (!json.contains(field)) {
        return std::nullopt;
    }
    if (!json[field].is_string() || json[field].get_ref<const std::string&>().empty()) {
        refuse(fieldError(field, "a non-empty string"));
    }
    return json[field].get<std::string>();
}

std::optional<int> optionalInteger(const Json& json, const char* field, int minimum, int maximum) {
    if (!json.contains(field)) {
        return std::nullopt;
    }
    const Json& value = json[field];
    if (!value.is_number_integer() || value.get<long long>() < minimum
        || value.get<long long>() > maximum) {
        refuse(fieldError(field, "an integer from " + std::to_string(minimum) + " to "
                                     + std::to_string(maximum)));
    }
    return value.get<int>();
}

bool optionalFlag(const Json& json, const char* field) {
    if (!json.contains(field)) {
        return false;
    }
    if (!json[field].is_boolean()) {
        refuse(fieldError(field, "true or false"));
    }
    return json[field].get<bool>();
}

// A body may be given as text, or as JSON that is sent serialised.
std::optional<std::string> optionalBody(const Json& json) {
    if (!json.contains("body")) {
        return std::nullopt;
    }
    const Json& body = json["body"];
    return body.is_string() ? body.get<std::string>() : body.dump();
}

void readBinaryBody(const Json& json, Fault& fault) {
    if (!json.contains("bodyBase64")) {
        return;
    }
    if (fault.body) {
        refuse("a fault has either 'body' or 'bodyBase64'");
    }
    const Json& value = json["bodyBase64"];
    auto bytes = value.is_string() ? base64Decoded(value.get<std::string>()) : std::nullopt;
    if (!bytes) {
        refuse(fieldError("bodyBase64", "base64 text"));
    }
    fault.body = std::move(bytes);
    fault.bodyIsBinary = true;
}

void checkOutcomesAgree(const Fault& fault) {
    const int drops =
        int(fault.drop) + int(fault.dropAfterBytes.has_value()) + int(fault.dropBeforeAnswer);
    if (drops > 0 && (fault.status || fault.body || fault.malformed || drops > 1)) {
        refuse("a dropped connection sends no status or body");
    }
    if (fault.malformed && fault.body) {
        refuse("a malformed fault brings its own body");
    }
    if (fault.contentType && !fault.body) {
        refuse("a 'contentType' needs a 'body' or 'bodyBase64'");
    }
}

Fault readFault(const Json& json) {
    if (!json.is_object()) {
        refuse("a fault must be a JSON object");
    }
    checkKnownFields(json);
    Fault fault;
    auto path = optionalString(json, "path");
    if (!path) {
        refuse("a fault needs a 'path'");
    }
    fault.path = *path;
    fault.method = optionalString(json, "method").transform(upperCase);
    fault.delay =
        std::chrono::milliseconds(optionalInteger(json, "delayMs", 0, 60'000).value_or(0));
    fault.status = optionalInteger(json, "status", 100, 599);
    fault.body = optionalBody(json);
    readBinaryBody(json, fault);
    fault.contentType = optionalString(json, "contentType");
    fault.malformed = optionalFlag(json, "malformed");
    fault.drop = optionalFlag(json, "drop");
    fault.dropAfterBytes = optionalInteger(json, "dropAfterBytes", 0, 1'000'000'000);
    fault.dropBeforeAnswer = optionalFlag(json, "dropBeforeAnswer");
    fault.pace = std::chrono::milliseconds(optionalInteger(json, "paceMs", 1, 1000).value_or(0));
    fault.times = optionalInteger(json, "times", 1, 1'000'000);
    fault.skip = optionalInteger(json, "skip", 0, 1'000'000).value_or(0);
    checkOutcomesAgree(fault);
    return fault;
}

// The answer's body and type, taken out of it so that a provider can serve them instead.
std::pair<std::shared_ptr<const std::string>, std::string> takeBody(httplib::Response& response) {
    auto body = std::make_shared<const std::string>(std::move(response.body));
    response.body.clear();
    std::string type = response.get_header_value("Content-Type");
    response.headers.erase("Content-Type");
    return {std::move(body), std::move(type)};
}

bool pathMatches(const std::string& pattern, const std::string& path) {
    if (pattern.ends_with('*')) {
        return path.starts_with(std::string_view(pattern).substr(0, pattern.size() - 1));
    }
    return path == pattern;
}

}  // namespace

std::expected<Fault, std::string> Fault::fromJson(const Json& json) {
    try {
        return readFault(json);
    } catch (const InvalidFault& invalid) {
        return std::unexpected(invalid.message);
    }
}

Json Fault::toJson() const {
    Json json{{"id", id}};
    if (method) {
        json["method"] = *method;
    }
    json["path"] = path;
    if (status) {
        json["status"] = *status;
    }
    if (delay.count() > 0) {
        json["delayMs"] = delay.count();
    }
    if (body) {
        json[bodyIsBinary ? "bodyBase64" : "body"] = bodyIsBinary ? base64Encoded(*body) : *body;
    }
    if (contentType) {
        json["contentType"] = *contentType;
    }
    if (malformed) {
        json["malformed"] = true;
    }
    if (drop) {
        json["drop"] = true;
    }
    if (dropAfterBytes) {
        json["dropAfterBytes"] = *dropAfterBytes;
    }
    if (dropBeforeAnswer) {
        json["dropBeforeAnswer"] = true;
    }
    if (pace.count() > 0) {
        json["paceMs"] = pace.count();
    }
    if (times) {
        json["times"] = *times;
    }
    if (skip > 0) {
        json["skip"] = skip;
    }
    return json;
}

bool Fault::matches(const std::string& requestMethod, const std::string& requestPath) const {
    return (!method || *method == requestMethod) && pathMatches(path, requestPath);
}

bool Fault::replacesResponse() const {
    return status || body || malformed || drop || dropBeforeAnswer;
}

void Fault::cut(httplib::Response& response) const {
    if (!dropAfterBytes) {
        return;
    }
    const size_t limit = static_cast<size_t>(*dropAfterBytes);
    if (response.content_provider_) {
        // A provider of known length writes what it is asked for; it is asked for no more than
        // the limit, and the answer then ends short of the length its headers promise.
        auto provider = std::move(response.content_provider_);
        response.content_provider_ = [provider, limit](size_t offset, size_t length,
                                                       httplib::DataSink& sink) {
            return offset < limit && provider(offset, std::min(length, limit - offset), sink)
                   && offset + length <= limit;
        };
        return;
    }
    auto [body, type] = takeBody(response);
    response.set_content_provider(
        body->size(), type, [body, limit](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset < limit && offset < body->size()) {
                sink.write(body->data() + offset, std::min(limit, body->size()) - offset);
            }
            return false;
        });
}

void Fault::slowDown(httplib::Response& response) const {
    if (pace.count() == 0 || (!response.content_provider_ && response.body.empty())) {
        return;
    }
    if (!response.content_provider_) {
        auto [body, type] = takeBody(response);
        response.set_content_provider(
            body->size(), type, [body](size_t offset, size_t length, httplib::DataSink& sink) {
                return sink.write(body->data() + offset, length);
            });
    }
    // Each call of a provider of known length writes what it is asked for; asked for a piece at
    // a time, it sends the body piece by piece.
    auto provider = std::move(response.content_provider_);
    response.content_provider_ = [provider, gap = pace](size_t offset, size_t length,
                                                        httplib::DataSink& sink) {
        std::this_thread::sleep_for(gap);
        return provider(offset, std::min(length, pacedPieceBytes), sink);
    };
}

void Fault::respond(httplib::Response& response) const {
    if (drop) {
        // The headers promise a body; the provider refuses to give any, so the server closes the
        // connection part-way and the client sees a transport error rather than a status.
        response.set_content_provider(droppedBodyLength, "application/json",
                                      [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    const int answerStatus = status.value_or(200);
    if (answerStatus == 204 || answerStatus == 304) {
        // These answers end at their headers; a body would be read as the start of the next
        // answer on a kept-alive connection.
        response.status = answerStatus;
        return;
    }
    if (malformed) {
        response.status = answerStatus;
        response.set_content(R"({"version":)", "application/json");
        return;
    }
    if (body) {
        response.status = answerStatus;
        response.set_content(*body, contentType.value_or("application/json"));
        return;
    }
    sendError(response, answerStatus, "Injected fault");
}

}  // namespace tarnwell::devserver
