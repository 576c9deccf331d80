#pragma once

#include <optional>

#include "core/error/exception.h"
#include "http_response.h"

namespace tarnwell {

// A request that failed in transport (no answer) or was answered with a status its call does
// not accept (then the response is kept).
class HttpClientException : public Exception {
public:
    static constexpr const char* kTypeName = "HttpClientException";

    HttpClientException(QString message, std::optional<HttpResponse> response)
        : Exception(std::move(message)), response_(std::move(response)) {}

    const std::optional<HttpResponse>& response() const { return response_; }
    std::optional<int> statusCode() const {
        return response_ ? std::optional(response_->statusCode) : std::nullopt;
    }
    QString toString() const override {
        const QString status =
            response_ ? QString::number(response_->statusCode) : QStringLiteral("no response");
        return QStringLiteral("%1 (%2): %3").arg(QLatin1String(kTypeName), status, message());
    }

private:
    std::optional<HttpResponse> response_;
};

}  // namespace tarnwell
