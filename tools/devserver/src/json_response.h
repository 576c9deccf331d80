#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "json.h"

namespace httplib {
struct Response;
}

namespace tarnwell::devserver {

// The envelope the organisation's server wraps every answer in.
Json envelope(int status, std::string_view message, Json data);
Json errorEnvelope(int status, std::string_view message);

// The text of a value as every answer writes it: compact, and text that is not valid UTF-8 (a
// logged binary upload, say) replaced rather than thrown on, so a handler never fails while
// answering.
std::string jsonText(const Json& value);

// Writes a JSON body, as jsonText writes it.
void sendJson(httplib::Response& response, int status, const Json& body);

void sendError(httplib::Response& response, int status, std::string_view message);

// The answer of an admin write: 204 without a body, or 400 naming what was refused.
void sendWriteResult(const std::optional<std::string>& error, httplib::Response& response);

// The envelope of a refusal that names its reason as "statusMessage", as the job routes answer.
Json statusMessageBody(int status, std::string_view message);

}  // namespace tarnwell::devserver
