/*
 * Builds the three possible outcomes of a method call and prints them as text. A factory fills
 * just the fields of its kind, so readers branch on the kind first.
 */
#include "tarnwell_channel/method_response.h"

namespace tarnwell::channel {

MethodResponse MethodResponse::success(Json result) {
    MethodResponse response;
    response.kind_ = Kind::Success;
    response.result_ = std::move(result);
    return response;
}

MethodResponse MethodResponse::error(std::string code, std::string message, Json details) {
    MethodResponse response;
    response.kind_ = Kind::Error;
    response.errorCode_ = std::move(code);
    response.errorMessage_ = std::move(message);
    response.errorDetails_ = std::move(details);
    return response;
}

MethodResponse MethodResponse::notImplemented() {
    // A default-constructed response stands for not implemented, so changing the default kind
    // would change this outcome too.
    return MethodResponse{};
}

std::ostream& operator<<(std::ostream& stream, const MethodResponse& response) {
    switch (response.kind()) {
        case MethodResponse::Kind::Success:
            // The result is printed as compact JSON, so a text keeps its quotes: success("ok").
            return stream << "success(" << response.result().dump() << ")";
        case MethodResponse::Kind::Error:
            // Code and message are printed raw and the details as JSON, for example error(busy,
            // try later, null).
            return stream << "error(" << response.errorCode() << ", " << response.errorMessage()
                          << ", " << response.errorDetails().dump() << ")";
        case MethodResponse::Kind::NotImplemented:
            break;
    }
    return stream << "notImplemented";
}

}  // namespace tarnwell::channel
