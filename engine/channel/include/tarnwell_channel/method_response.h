/*
 * Carries the outcome of one method call as a value that compares field by field. The static
 * functions build the three kinds, and a reader looks at the kind before it takes the result or
 * the error fields. The accessors return references, valid only while the response lives.
 */
#pragma once

#include <ostream>
#include <string>

#include "tarnwell_channel/json.h"

namespace tarnwell::channel {

// What a method call came back with: a result, an error, or the news that nobody implements it.
class MethodResponse {
public:
    enum class Kind { Success, Error, NotImplemented };

    static MethodResponse success(Json result = nullptr);
    static MethodResponse error(std::string code, std::string message = {}, Json details = nullptr);
    static MethodResponse notImplemented();

    Kind kind() const { return kind_; }
    bool isSuccess() const { return kind_ == Kind::Success; }
    const Json& result() const { return result_; }
    const std::string& errorCode() const { return errorCode_; }
    const std::string& errorMessage() const { return errorMessage_; }
    const Json& errorDetails() const { return errorDetails_; }

    bool operator==(const MethodResponse&) const = default;

private:
    // A default-built response is not implemented, so a missing answer never reads as a success.
    Kind kind_ = Kind::NotImplemented;
    Json result_;
    std::string errorCode_;
    std::string errorMessage_;
    Json errorDetails_;
};

std::ostream& operator<<(std::ostream& stream, const MethodResponse& response);

}  // namespace tarnwell::channel
