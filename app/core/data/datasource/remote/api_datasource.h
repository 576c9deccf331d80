#pragma once

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/domain/i_sign_out.h"
#include "core/error/api_exception.h"
#include "core/error/json_type_error.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/json_reader.h"
#include "http_client_exception.h"
#include "rest_api.h"
#include "status_code.h"

namespace tarnwell {

// Turns the REST client's answers into entities: checks the status, unwraps the envelope's
// "data" and reads it. Transport errors become ApiException.
template <typename T>
class ApiDatasource {
public:
    using FromJson = std::function<T(const Json&)>;

    ApiDatasource(std::shared_ptr<RestApiClient> restApi, FromJson fromJson,
                  std::shared_ptr<ISignOut> authentication)
        : restApi_(std::move(restApi)),
          fromJson_(std::move(fromJson)),
          authentication_(std::move(authentication)) {}
    virtual ~ApiDatasource() = default;

    [[nodiscard]] QCoro::Task<T> post(Json body) {
        co_await restApi_->init();
        QCoro::Task<HttpResponse> request = restApi_->post(std::move(body));
        const QString failureMessage = QStringLiteral("Api post failed");
        co_return co_await entityFrom(std::move(request), failureMessage);
    }

    // To the client's base address itself.
    [[nodiscard]] QCoro::Task<T> put(Json body) {
        co_await restApi_->init();
        QCoro::Task<HttpResponse> request = restApi_->put(std::move(body), QString());
        const QString failureMessage = QStringLiteral("Api put failed");
        co_return co_await entityFrom(std::move(request), failureMessage);
    }

    // The server's entities in its order. An answer of 401 signs the user out and gives none;
    // no answer at all, or a server error, throws ApiException: an empty list would read as
    // "no access".
    [[nodiscard]] QCoro::Task<std::vector<T>> getEntityList() {
        co_await restApi_->init();
        std::optional<HttpResponse> response;
        std::optional<int> failedStatus;
        std::optional<ApiException> failure;
        try {
            response = co_await restApi_->getList();
        } catch (const HttpClientException& error) {
            CrashReporter::recordException(error);
            failedStatus = error.statusCode();
            if (!failedStatus || *failedStatus >= 500) {
                failure = ApiException(error.message(),
                                       failedStatus.value_or(ApiException::kNoStatusCode));
            }
        }
        if (failure) {
            throw *failure;
        }
        if (failedStatus == StatusCode::badRequest) {
            co_await authentication_->logOut();
        }
        std::vector<T> entities;
        if (response) {
            entities = entitiesOf(*response);
        }
        co_return entities;
    }

private:
    // The entity of a post or put: a transport error becomes ApiException with its status, an
    // answer other than 200 or 201 ApiException with the failure message.
    [[nodiscard]] QCoro::Task<T> entityFrom(QCoro::Task<HttpResponse> request,
                                            QString failureMessage) {
        std::optional<HttpResponse> response;
        std::optional<ApiException> failure;
        try {
            response = co_await std::move(request);
        } catch (const HttpClientException& error) {
            CrashReporter::recordException(error);
            failure = ApiException(error.message(),
                                   error.statusCode().value_or(ApiException::kNoStatusCode));
        }
        if (failure) {
            throw *failure;
        }
        co_return entityOf(*response, failureMessage);
    }

    T entityOf(const HttpResponse& response, const QString& failureMessage) const {
        if (!StatusCode::isSuccess(response.statusCode)) {
            throw ApiException(failureMessage, response.statusCode);
        }
        return fromJson_(json::requireObject(response.body, "data"));
    }

    std::vector<T> entitiesOf(const HttpResponse& response) const {
        if (!StatusCode::isSuccess(response.statusCode) || !response.body.is_object()) {
            return {};
        }
        const Json* data = json::arrayOrNull(response.body, "data");
        if (data == nullptr) {
            return {};
        }
        std::vector<T> entities;
        for (const Json& element : *data) {
            if (!element.is_object()) {
                throw JsonTypeError("An element of \"data\" is not an object");
            }
            entities.push_back(fromJson_(element));
        }
        return entities;
    }

    std::shared_ptr<RestApiClient> restApi_;
    FromJson fromJson_;
    std::shared_ptr<ISignOut> authentication_;
};

}  // namespace tarnwell
