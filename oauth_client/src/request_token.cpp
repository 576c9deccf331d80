/*
 * Posts a form to the token endpoint and turns the reply into a Token or a RequestFailure. Both
 * public calls build their own form and share sendTokenRequest, which joins the body, sends it,
 * arms a timeout and awaits the reply. tokenFromReply then separates calls without a usable answer
 * from replies with a body, and tokenFromBody parses that body. Failures found in the reply come
 * back as an unexpected value of type invalidJson, not as exceptions.
 */
#include "oauth_client/request_token.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopedPointer>

#include "network/reply_failure.h"
#include "network/reply_timeout.h"
#include "network/send_once.h"
#include "oauth_client/form_encoding.h"
#include "oauth_client/request_failure.h"
#include "oauth_client/token_error_reply.h"
#include "oauth_client/token_refresh_request_details.h"
#include "oauth_client/token_request_details.h"

namespace tarnwell::oauth {

namespace {

const QString kInvalidJson = QStringLiteral("Token json is invalid");

// Errors of the connection itself; a reply with an HTTP error status still has a body to read.
bool isTransportError(QNetworkReply::NetworkError error) {
    // Qt numbers connection and proxy errors below ContentAccessDenied (201). ProtocolFailure
    // (399) lies above it and is picked out by name. An HTTP 400 gives
    // ProtocolInvalidOperationError (302), so it is no transport error and its JSON body is read.
    return error != QNetworkReply::NoError
           && (error < QNetworkReply::ContentAccessDenied
               || error == QNetworkReply::ProtocolFailure);
}

QNetworkRequest networkRequestFor(const TokenEndpointRequest& request) {
    QNetworkRequest networkRequest(QUrl(request.url));
    for (const auto& [name, value] : request.headers) {
        networkRequest.setRawHeader(name, value);
    }
    return networkRequest;
}

RequestFailure invalidJsonBecause(const QString& reason) {
    return RequestFailure(ErrorType::invalidJson, kInvalidJson + QStringLiteral(": ") + reason);
}

// The reply's body as a token record, or the failure it amounts to.
TokenResult tokenFromBody(const QByteArray& body) {
    // The last argument turns parser exceptions off; broken input gives a discarded value instead.
    const Json map = Json::parse(body.toStdString(), nullptr, false);
    if (map.is_discarded()) {
        // In words of our own: the parser's message would quote the body.
        return std::unexpected(invalidJsonBecause(QStringLiteral("the reply is not JSON")));
    }
    // Valid JSON that is no object, such as an array or a bare number, ends here.
    if (!map.is_object()) {
        return std::unexpected(RequestFailure(ErrorType::invalidJson, kInvalidJson));
    }
    // fromMap throws for an error reply and for a field of the wrong type; both become values
    // here.
    try {
        return Token::fromMap(map);
    } catch (const TokenErrorReply& errorReply) {
        return std::unexpected(invalidJsonBecause(errorReply.toString()));
    } catch (const std::exception& error) {
        return std::unexpected(invalidJsonBecause(QString::fromUtf8(error.what())));
    }
}

TokenResult tokenFromReply(QNetworkReply& reply) {
    const bool answered = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    // Both checks are needed: a connection can break after the status has arrived, which leaves a
    // status and a transport error together.
    if (!answered || isTransportError(reply.error())) {
        return std::unexpected(invalidJsonBecause(network::failureTextOf(reply)));
    }
    return tokenFromBody(reply.readAll());
}

}  // namespace

RequestToken::RequestToken(Config config)
    : config_(std::move(config)), network_(network::makeNetworkAccess()) {
}

QCoro::Task<TokenResult> RequestToken::requestToken(QString code, QString codeVerifier) {
    TokenRequestDetails details(config_, code, codeVerifier);
    co_return co_await sendTokenRequest(std::move(details));
}

QCoro::Task<TokenResult> RequestToken::requestRefreshToken(QString refreshToken) {
    TokenRefreshRequestDetails details(config_, refreshToken);
    co_return co_await sendTokenRequest(std::move(details));
}

QCoro::Task<TokenResult> RequestToken::sendTokenRequest(TokenEndpointRequest request) {
    const QByteArray body = FormEncoding::join(request.body).toUtf8();
    // Later, not now: the reply may still be emitting finished when this coroutine ends.
    const QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> reply(
        network::sendOnce(*network_, networkRequestFor(request), QByteArrayLiteral("POST"), body));
    // Armed before the await, so that a silent server does not keep the coroutine suspended beyond
    // the configured time.
    network::ReplyTimeout::arm(*reply, network::ReplyTimeout::Kind::WholeCall,
                               config_.tokenRequestTimeout);
    co_await reply.get();
    TokenResult result = tokenFromReply(*reply);
    co_return result;
}

}  // namespace tarnwell::oauth
