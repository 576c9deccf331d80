/*
 * Adds a numeric status to an exception and puts it, with the message, into the text form.
 */
#pragma once

#include "exception.h"

namespace tarnwell {

// An unexpected answer of the REST API.
class ApiException : public Exception {
public:
    // Also the default for a thrower that gives no code, so responseCode() cannot tell that case
    // from a real 500.
    static constexpr int kNoStatusCode = 500;

    explicit ApiException(QString message, int responseCode = kNoStatusCode)
        : Exception(std::move(message)), responseCode_(responseCode) {}

    int responseCode() const { return responseCode_; }
    QString toString() const override {
        return QStringLiteral("ApiException: %1 (status %2)").arg(message()).arg(responseCode_);
    }

private:
    int responseCode_;
};

}  // namespace tarnwell
