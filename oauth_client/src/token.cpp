/*
 * Converts token records between JSON and Token and judges whether an access token is still valid.
 * The same fromMap reads a server's reply and a record written by toJsonMap: it refuses error
 * replies, reads the fields and then settles the expiry. A stored expire_timestamp wins over one
 * worked out from expires_in, so a record keeps its expiry when it is read back.
 */
#include "oauth_client/token.h"

#include <stdexcept>

#include "oauth_client/token_error_reply.h"

namespace tarnwell::oauth {

namespace {

[[noreturn]] void refuseField(const char* key, const char* expectation) {
    throw std::invalid_argument(std::string("\"") + key + "\" must be " + expectation);
}

// A text or absent; null counts as absent.
std::optional<QString> optionalText(const Json& map, const char* key) {
    const auto found = map.find(key);
    if (found == map.end() || found->is_null()) {
        return std::nullopt;
    }
    if (!found->is_string()) {
        refuseField(key, "a text");
    }
    return QString::fromStdString(found->get<std::string>());
}

// The value's text form, as a decimal integer.
std::optional<qint64> parsedInteger(const Json& value) {
    // A string gives its content, another value its JSON text. So 3600 and "3600" with spaces
    // around it both give 3600, while 3600.5, true and null give nothing.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    bool isInteger = false;
    const qint64 number = QString::fromStdString(text).trimmed().toLongLong(&isInteger, 10);
    return isInteger ? std::optional(number) : std::nullopt;
}

// A missing, null or unreadable expires_in falls back to the default and does not fail the whole
// record.
qint64 expiresInOf(const Json& map) {
    const auto found = map.find("expires_in");
    if (found == map.end()) {
        return Token::kDefaultExpiresInSeconds;
    }
    if (found->is_number_integer()) {
        return found->get<qint64>();
    }
    return parsedInteger(*found).value_or(Token::kDefaultExpiresInSeconds);
}

QString textOf(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

// A null error counts as none. A missing description is written as the word null: invalid_grant
// alone gives "Error during token request: invalid_grant: null".
void throwIfErrorReply(const Json& map) {
    const auto error = map.find("error");
    if (error == map.end() || error->is_null()) {
        return;
    }
    const auto description = map.find("error_description");
    const QString descriptionText =
        description == map.end() ? QStringLiteral("null") : textOf(*description);
    throw TokenErrorReply(QStringLiteral("Error during token request: ") + textOf(*error)
                          + QStringLiteral(": ") + descriptionText);
}

// Read as milliseconds since the epoch. When the key is present it must hold an integer; null is
// refused too, unlike in optionalText.
std::optional<QDateTime> storedExpiry(const Json& map) {
    const auto found = map.find("expire_timestamp");
    if (found == map.end()) {
        return std::nullopt;
    }
    if (!found->is_number_integer()) {
        refuseField("expire_timestamp", "an integer");
    }
    return QDateTime::fromMSecsSinceEpoch(found->get<qint64>(), Qt::UTC);
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace

Token Token::fromMap(const Json& map, const QDateTime& now) {
    if (!map.is_object()) {
        throw std::invalid_argument("a token record must be a JSON object");
    }
    // Comes before the fields are read, so that an error reply is reported as such and not taken
    // for a record without tokens.
    throwIfErrorReply(map);
    Token token;
    token.accessToken = optionalText(map, "access_token");
    token.tokenType = optionalText(map, "token_type");
    token.refreshToken = optionalText(map, "refresh_token");
    token.expiresIn = expiresInOf(map);
    // A missing id_token becomes a null QString inside the optional, whereas a JSON null leaves
    // the optional empty. toJsonMap therefore writes the key in the first case and omits it in the
    // second.
    token.idToken = map.contains("id_token") ? optionalText(map, "id_token") : QString();
    token.issueTime = now.toUTC();
    token.expireTime = storedExpiry(map);
    if (!token.expireTime) {
        // The offset is taken off the lifetime, in seconds: expires_in 3600 gives the issue time
        // plus 3600 minus kExpireOffsetSeconds.
        token.expireTime = token.issueTime.addSecs(*token.expiresIn - kExpireOffsetSeconds);
    }
    return token;
}

// Absent fields are left out, not written as null. issueTime is not written either, so reading the
// record back sets it to the time of reading.
Json Token::toJsonMap() const {
    Json map = Json::object();
    if (accessToken) {
        map["access_token"] = utf8(*accessToken);
    }
    if (tokenType) {
        map["token_type"] = utf8(*tokenType);
    }
    if (refreshToken) {
        map["refresh_token"] = utf8(*refreshToken);
    }
    if (expiresIn) {
        map["expires_in"] = *expiresIn;
    }
    if (expireTime) {
        // Whole milliseconds, so the floor is what QDateTime already keeps.
        map["expire_timestamp"] = expireTime->toMSecsSinceEpoch();
    }
    if (idToken) {
        map["id_token"] = utf8(*idToken);
    }
    return map;
}

QString Token::toString() const {
    // The masking works on a copy and touches just the keys that are present, so the text still
    // shows which tokens the record has.
    Json map = toJsonMap();
    for (const char* secret : {"access_token", "refresh_token", "id_token"}) {
        if (map.contains(secret)) {
            map[secret] = "<hidden>";
        }
    }
    return QString::fromStdString(map.dump());
}

// The comparison is strict: a token whose expiry equals now is no longer valid.
bool Token::hasValidAccessToken(const QDateTime& now) const {
    return accessToken.has_value() && expireTime.has_value() && *expireTime > now;
}

bool Token::isEmpty() const {
    return !accessToken && !tokenType && !refreshToken && !idToken && !expireTime && !expiresIn;
}

}  // namespace tarnwell::oauth
