#pragma once

#include <QString>

#include "oauth_client/error_type.h"

namespace tarnwell::oauth {

// What a failed client operation answers: a kind and a message. Compared by value.
class Failure {
public:
    Failure(ErrorType errorType, QString message)
        : errorType_(errorType), message_(std::move(message)) {}

    ErrorType errorType() const { return errorType_; }
    const QString& message() const { return message_; }

    bool operator==(const Failure&) const = default;

private:
    ErrorType errorType_;
    QString message_;
};

}  // namespace tarnwell::oauth
