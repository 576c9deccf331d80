#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "oauth_client/json.h"

namespace tarnwell::oauth {

// The OAuth token record, as read from a token reply or from the cache.
struct Token {
    // Taken off the lifetime the reply gives, so that a token is renewed a little early.
    static constexpr qint64 kExpireOffsetSeconds = 5;
    // A reply without a usable "expires_in".
    static constexpr qint64 kDefaultExpiresInSeconds = 60;

    std::optional<QString> accessToken;
    std::optional<QString> tokenType;
    std::optional<QString> refreshToken;
    std::optional<QString> idToken;
    QDateTime issueTime = QDateTime::currentDateTimeUtc();
    std::optional<QDateTime> expireTime;
    std::optional<qint64> expiresIn;

    // Throws TokenErrorReply for an error reply, std::invalid_argument for a field of the wrong
    // type.
    static Token fromMap(const Json& map, const QDateTime& now = QDateTime::currentDateTimeUtc());

    // What the cache holds: only the fields that have a value, in a fixed order.
    Json toJsonMap() const;
    // The text form of the JSON map, with the token texts hidden: it is for logs.
    QString toString() const;

    bool hasValidAccessToken(const QDateTime& now = QDateTime::currentDateTimeUtc()) const;
    // Every optional field is absent.
    bool isEmpty() const;
};

}  // namespace tarnwell::oauth
