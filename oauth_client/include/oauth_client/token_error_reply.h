#pragma once

#include <QString>
#include <stdexcept>

namespace tarnwell::oauth {

// The token endpoint answered with an error. Its text form is "Exception: " and the message.
class TokenErrorReply : public std::runtime_error {
public:
    explicit TokenErrorReply(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const { return message_; }
    QString toString() const { return QStringLiteral("Exception: ") + message_; }

private:
    QString message_;
};

}  // namespace tarnwell::oauth
