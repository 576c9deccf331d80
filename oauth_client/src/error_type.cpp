/*
 * Gives an error type its text form, the type's name followed by the enumerator's.
 */
#include "oauth_client/error_type.h"

namespace tarnwell::oauth {

QString toString(ErrorType type) {
    switch (type) {
        case ErrorType::accessDeniedOrAuthenticationCanceled:
            return QStringLiteral("ErrorType.accessDeniedOrAuthenticationCanceled");
        case ErrorType::invalidJson:
            return QStringLiteral("ErrorType.invalidJson");
        case ErrorType::unexpectedError:
            return QStringLiteral("ErrorType.unexpectedError");
    }
    // Reached only by a value that no case names; it reads as an unexpected error.
    return QStringLiteral("ErrorType.unexpectedError");
}

}  // namespace tarnwell::oauth
