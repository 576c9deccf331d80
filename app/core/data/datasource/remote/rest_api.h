#pragma once

#include <QCoroTask>
#include <QHash>
#include <QNetworkAccessManager>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/domain/either.h"
#include "core/domain/usecases/no_params.h"
#include "core/domain/usecases/use_case.h"
#include "core/error/failures.h"
#include "http_response.h"
#include "network/network_access.h"
#include "network/reply_timeout.h"
#include "network/request_timeouts.h"

namespace tarnwell {

// Query parameters in order; a parameter without a value is written as the bare key.
using QueryParameters = std::vector<std::pair<QString, std::optional<QString>>>;

// The only way to the organisation's REST API. Before its requests it takes a bearer token and,
// while the device is registered, sends the registration code and puts the ERP instance code
// after the base address. A get (a page of data) ends when nothing moves for the inactivity
// limit; post, put and getList are short calls, ended by the whole-call limit. An ended request
// fails as a transport error. A put or post is sent once: when its connection closes before the
// answer it fails, since the server may have acted on it.
class RestApiClient {
public:
    using TokenUseCase = UseCase<QString, NoParams>;
    static inline const QByteArray kRegistrationHeader =
        QByteArrayLiteral("X-Orvale-Registration-Code");

    RestApiClient(
        std::shared_ptr<TokenUseCase> tokenUseCase, QString apiBaseUrl,
        network::RequestTimeouts timeouts = network::RequestTimeouts::fromBuildSettings());
    virtual ~RestApiClient() = default;

    // Sets the headers for the next request. Throws AuthenticatedTokenNotFoundException when no
    // token can be had, and std::logic_error when registered without an ERP instance code.
    [[nodiscard]] QCoro::Task<void> init();

    // Every status below 500 comes back as a response; transport errors and 5xx are Left.
    [[nodiscard]] QCoro::Task<Either<ApiFailure, HttpResponse>> get(
        QString path, std::optional<QueryParameters> query = {});
    // To the base address; only 2xx comes back, anything else throws HttpClientException.
    [[nodiscard]] QCoro::Task<HttpResponse> post(Json body);
    // Every status below 500 comes back; an empty path is the base address itself.
    [[nodiscard]] QCoro::Task<HttpResponse> put(Json body, QString path);
    // The base address; only 2xx comes back, anything else throws HttpClientException.
    [[nodiscard]] QCoro::Task<HttpResponse> getList();

    const QString& apiBaseUrl() const { return apiBaseUrl_; }
    const std::optional<QString>& erpInstanceCode() const { return erpInstanceCode_; }

private:
    enum class Accepts { BelowServerError, SuccessOnly };
    using Limit = network::ReplyTimeout::Kind;

    QString addressFor(const QString& path, bool insertCode) const;
    [[nodiscard]] QCoro::Task<HttpResponse> send(QByteArray verb, QString address, QByteArray body,
                                                 Accepts accepts, Limit limit);
    QNetworkReply* start(const QByteArray& verb, const QNetworkRequest& request, QByteArray body,
                         Limit limit);

    std::shared_ptr<TokenUseCase> tokenUseCase_;
    QString apiBaseUrl_;
    network::RequestTimeouts timeouts_;
    network::NetworkAccess network_;
    // Only for what is sent once, so none of it goes out on a connection a get left open.
    network::NetworkAccess sendOnceNetwork_;
    QHash<QByteArray, QByteArray> headers_;
    std::optional<QString> erpInstanceCode_;
};

// A client for one entity type; the type does not change the requests.
template <typename Entity>
class RestApi : public RestApiClient {
public:
    using RestApiClient::RestApiClient;
};

}  // namespace tarnwell
