/*
 * Sends JSON requests to the server and turns the replies into decoded responses or exceptions.
 * The headers and the ERP instance code are state of the client that init() refreshes; the public
 * calls differ in whether they run it, in the address, in the statuses they accept and in the kind
 * of time limit. They all end in send(), which starts the reply, awaits it, and checks transport,
 * completeness and status in that order before it decodes the body.
 */
#include "rest_api.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <QScopedPointer>
#include <QUrl>
#include <stdexcept>
#include <string_view>

#include "core/domain/i_registration_context.h"
#include "core/error/authenticated_token_not_found_exception.h"
#include "core/network/cut_short_reply.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/json_reader.h"
#include "core/utils/plain_json_reader.h"
#include "http_client_exception.h"
#include "network/reply_failure.h"
#include "network/send_once.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace tarnwell {

namespace {

// A key without a value stands alone, with no equals sign: a = "x y" and b without a value give
// "a=x%20y&b". Both sides are encoded, so an ampersand inside a value cannot split it.
QString queryText(const QueryParameters& query) {
    QStringList parts;
    for (const auto& [key, value] : query) {
        QString part = QString::fromLatin1(QUrl::toPercentEncoding(key));
        if (value) {
            part += QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(*value));
        }
        parts << part;
    }
    return parts.join(QLatin1Char('&'));
}

// Bodies go out through the answer encoder, as the job forms' answers do.
QByteArray encodeBody(const Json& body) {
    return quillmere::Serialiser::serialize(quillmere::Value::fromJson(body)).toUtf8();
}

// Read straight from the bytes: a page of thousands of records is not copied into UTF-16 and
// back. The plain reader takes the usual bodies, nlohmann's parser the rest. Only a body the
// parser refuses takes the way through QString, whose decoding replaces bytes that are not
// UTF-8 instead of failing on them.
Json decodeBody(const QByteArray& body) {
    // An answer without content, such as a 204, is no error; it gives a JSON null.
    if (body.trimmed().isEmpty()) {
        return nullptr;
    }
    if (std::optional<Json> plain = PlainJsonReader::read(
            std::string_view(body.constData(), static_cast<std::size_t>(body.size())))) {
        return std::move(*plain);
    }
    // The last argument turns exceptions off: a refused body comes back as a discarded value,
    // which leads to the slower way below.
    Json value = Json::parse(body.cbegin(), body.cend(), nullptr, false);
    if (!value.is_discarded()) {
        return value;
    }
    return json::parse(QString::fromUtf8(body));
}

// Errors of the connection itself, as opposed to those Qt derives from an HTTP status.
bool isTransportError(QNetworkReply::NetworkError error) {
    // Qt numbers connection and proxy errors below ContentAccessDenied. A 404 gives
    // ContentNotFoundError, which lies above it, and so counts as an answer; ProtocolFailure also
    // lies above and has to be named.
    return error != QNetworkReply::NoError
           && (error < QNetworkReply::ContentAccessDenied
               || error == QNetworkReply::ProtocolFailure);
}

const QString kCutShortMessage =
    QStringLiteral("The connection closed before the whole answer had arrived");

// A 404 is accepted under the first rule and refused under the second; a 503 is refused under
// both.
bool isAccepted(int status, bool belowServerError) {
    return belowServerError ? status < 500 : status >= 200 && status < 300;
}

}  // namespace

RestApiClient::RestApiClient(std::shared_ptr<TokenUseCase> tokenUseCase, QString apiBaseUrl,
                             network::RequestTimeouts timeouts)
    : tokenUseCase_(std::move(tokenUseCase)),
      apiBaseUrl_(std::move(apiBaseUrl)),
      timeouts_(timeouts),
      network_(network::makeNetworkAccess()),
      sendOnceNetwork_(network::makeNetworkAccess()) {
    // Set once, as init() touches just the other two headers.
    headers_.insert(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json"));
}

// Must run before a request that needs the current token or registration. Without a token it
// throws before any header is changed.
QCoro::Task<void> RestApiClient::init() {
    const Either<AnyFailure, QString> token = co_await tokenUseCase_->call(NoParams{});
    if (token.isLeft()) {
        throw AuthenticatedTokenNotFoundException();
    }
    headers_.insert(QByteArrayLiteral("Authorization"), "Bearer " + token.right().toUtf8());
    const IRegistrationContext& registration = IRegistrationContext::current();
    if (registration.isActive()) {
        erpInstanceCode_ = registration.erpInstanceCode();
        headers_.insert(kRegistrationHeader, registration.registrationCode()->toUtf8());
    } else {
        // Signed out: no request may still carry the last registration.
        erpInstanceCode_.reset();
        headers_.remove(kRegistrationHeader);
    }
}

// Without a registration the code is left out even when asked for. No slash is added after the
// base address, so it must bring its own.
QString RestApiClient::addressFor(const QString& path, bool insertCode) const {
    if (!insertCode || !erpInstanceCode_) {
        return apiBaseUrl_ + path;
    }
    // One path segment, whatever the code holds.
    return apiBaseUrl_ + QString::fromLatin1(QUrl::toPercentEncoding(*erpInstanceCode_))
           + QLatin1Char('/') + path;
}

QCoro::Task<Either<ApiFailure, HttpResponse>> RestApiClient::get(
    QString path, std::optional<QueryParameters> query) {
    // Outside the try: a missing token is thrown to the caller and does not become a Left.
    co_await init();
    QString address = addressFor(path, true);
    if (query && !query->empty()) {
        address += QLatin1Char('?') + queryText(*query);
    }
    // Statuses below 500 come back as Right, so the caller has to look at the status itself.
    // HttpClientException is caught first because it is also an Exception.
    try {
        HttpResponse response = co_await send(QByteArrayLiteral("GET"), address, {},
                                              Accepts::BelowServerError, Limit::Inactivity);
        co_return Right(std::move(response));
    } catch (const HttpClientException& error) {
        CrashReporter::recordException(error);
        co_return Left(ApiFailure(QLatin1String(HttpClientException::kTypeName)
                                      + QStringLiteral(" throws while making a GET request."),
                                  error.toString()));
    } catch (const Exception& error) {
        CrashReporter::recordException(error);
        co_return Left(ApiFailure(QStringLiteral("API get request failed due to unknown issue."),
                                  error.toString()));
    }
}

// Does not call init() itself, so the headers are those of the last call; ApiDatasource awaits
// init() first.
QCoro::Task<HttpResponse> RestApiClient::post(Json body) {
    co_return co_await send(QByteArrayLiteral("POST"), apiBaseUrl_, encodeBody(body),
                            Accepts::SuccessOnly, Limit::WholeCall);
}

QCoro::Task<HttpResponse> RestApiClient::put(Json body, QString path) {
    co_await init();
    // An empty path means the base address itself, without the ERP instance code.
    co_return co_await send(QByteArrayLiteral("PUT"), addressFor(path, !path.isEmpty()),
                            encodeBody(body), Accepts::BelowServerError, Limit::WholeCall);
}

// Like post(), relies on an earlier init(). A 404 throws here, with the response kept in the
// exception, from which ApiDatasource reads the status.
QCoro::Task<HttpResponse> RestApiClient::getList() {
    co_return co_await send(QByteArrayLiteral("GET"), apiBaseUrl_, {}, Accepts::SuccessOnly,
                            Limit::WholeCall);
}

// The caller owns the reply. A body given with GET is ignored; the other verbs go through the
// second network access object.
QNetworkReply* RestApiClient::start(const QByteArray& verb, const QNetworkRequest& request,
                                    QByteArray body, Limit limit) {
    QNetworkReply* reply =
        verb == "GET" ? network_->get(request)
                      : network::sendOnce(*sendOnceNetwork_, request, verb, std::move(body));
    // Armed before the reply is awaited, with the duration that belongs to the kind of limit.
    network::ReplyTimeout::arm(
        *reply, limit, limit == Limit::WholeCall ? timeouts_.wholeCall : timeouts_.inactivity);
    return reply;
}

QCoro::Task<HttpResponse> RestApiClient::send(QByteArray verb, QString address, QByteArray body,
                                              Accepts accepts, Limit limit) {
    // The address is already percent-encoded, and fromEncoded reads it as such, so a "%2F" in the
    // code stays one.
    QNetworkRequest request(QUrl::fromEncoded(address.toUtf8()));
    for (auto header = headers_.cbegin(); header != headers_.cend(); ++header) {
        request.setRawHeader(header.key(), header.value());
    }
    // Redirects are not followed, so the token is not sent on to another address. A 302 is then an
    // ordinary status: get() and put() return it, post() and getList() throw.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Later, not now: the reply may still be emitting finished when this coroutine ends.
    const QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(
        start(verb, request, std::move(body), limit));
    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Both tests are needed: a connection can break after the status line, which leaves a valid
    // 200 beside a transport error. No response is kept, so statusCode() of the exception is
    // empty.
    if (!status.isValid() || isTransportError(reply->error())) {
        throw HttpClientException(network::failureTextOf(*reply), std::nullopt);
    }
    HttpResponse response;
    response.statusCode = status.toInt();
    response.rawBody = reply->readAll();
    // Comes before the status check, so a partial body is neither decoded nor kept as an answer.
    if (isCutShort(*reply, response.rawBody.size())) {
        throw HttpClientException(kCutShortMessage, std::nullopt);
    }
    if (!isAccepted(response.statusCode, accepts == Accepts::BelowServerError)) {
        const QString message =
            QStringLiteral("The request was answered with status %1").arg(response.statusCode);
        // Parsed without exceptions: an error page in HTML gives a discarded value, and the caller
        // still learns the status. The message is built beforehand because the response is moved
        // away next.
        response.body = Json::parse(response.rawBody.toStdString(), nullptr, false);
        throw HttpClientException(message, std::move(response));
    }
    response.body = decodeBody(response.rawBody);
    co_return response;
}

}  // namespace tarnwell
