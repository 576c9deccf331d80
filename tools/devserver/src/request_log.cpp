#include "request_log.h"

#include <httplib.h>
#include <algorithm>

#include "ascii_text.h"
#include "router.h"

namespace tarnwell::devserver {

namespace {

// Header names are case-insensitive, so they are lower-cased for tests to look up; a header
// sent more than once is joined the way HTTP allows.
Json headersOf(const httplib::Request& request) {
    Json headers = Json::object();
    for (const auto& [name, value] : request.headers) {
        if (isConnectionPseudoHeader(name)) {
            continue;
        }
        const std::string key = lowerCase(name);
        if (headers.contains(key)) {
            headers[key] = headers[key].get<std::string>() + ", " + value;
        } else {
            headers[key] = value;
        }
    }
    return headers;
}

// The query exactly as sent, still percent-encoded.
}  // namespace

void RequestLog::record(const httplib::Request& request) {
    Json entry{{"method", request.method},      {"path", request.path},
               {"target", request.target},      {"query", queryOf(request)},
               {"headers", headersOf(request)}, {"body", request.body}};
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
}

void RequestLog::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

Json RequestLog::toJson() const {
    std::lock_guard lock(mutex_);
    return Json(entries_);
}

}  // namespace tarnwell::devserver
