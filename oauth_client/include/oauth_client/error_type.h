#pragma once

#include <QString>

namespace tarnwell::oauth {

// The kinds of the client's failures.
enum class ErrorType { accessDeniedOrAuthenticationCanceled, invalidJson, unexpectedError };

// "ErrorType." and the member's name.
QString toString(ErrorType type);

}  // namespace tarnwell::oauth
