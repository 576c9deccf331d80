#pragma once

#include <stdexcept>
#include <string>

namespace tarnwell::oauth {

// A plug-in answered a call with an error, or nothing on its channel implements the call.
class PluginCallException : public std::runtime_error {
public:
    PluginCallException(std::string code, const std::string& message)
        : std::runtime_error(message), code_(std::move(code)) {}

    // The plug-in's error code; "not_implemented" when nobody answered.
    const std::string& code() const { return code_; }

private:
    std::string code_;
};

}  // namespace tarnwell::oauth
