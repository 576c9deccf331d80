/*
 * Builds the JSON bodies of answers and writes them to the response. Bodies go out through
 * sendJson, which sets the status and the text from jsonText; a successful admin write sets status
 * 204 alone.
 */
#include "json_response.h"

#include <httplib.h>

namespace tarnwell::devserver {

Json envelope(int status, std::string_view message, Json data) {
    return Json{{"version", "1"}, {"statusCode", status}, {"message", message}, {"data", data}};
}

Json errorEnvelope(int status, std::string_view message) {
    return envelope(status, message, nullptr);
}

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void sendJson(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(jsonText(body), "application/json");
}

void sendError(httplib::Response& response, int status, std::string_view message) {
    sendJson(response, status, errorEnvelope(status, message));
}

void sendWriteResult(const std::optional<std::string>& error, httplib::Response& response) {
    if (error) {
        sendError(response, 400, *error);
    } else {
        response.status = 204;
    }
}

Json statusMessageBody(int status, std::string_view message) {
    Json body = errorEnvelope(status, message);
    // Status 404 with "gone" becomes version "1", statusCode 404, message "gone" and statusMessage
    // "gone"; the envelope's null data is dropped.
    body.erase("data");
    body["statusMessage"] = message;
    return body;
}

}  // namespace tarnwell::devserver
