#pragma once

#include "exception.h"

namespace tarnwell {

// A plug-in answered a call with an error.
class PlatformException : public Exception {
public:
    PlatformException(QString code, QString message)
        : Exception(std::move(message)), code_(std::move(code)) {}

    const QString& code() const { return code_; }
    QString toString() const override {
        return QStringLiteral("PlatformException(%1, %2)").arg(code_, message());
    }

private:
    QString code_;
};

// No plug-in answers the call: nobody registered the channel, or it does not know the method.
class MissingPluginException : public Exception {
public:
    using Exception::Exception;
    QString toString() const override {
        return QStringLiteral("MissingPluginException(") + message() + QLatin1Char(')');
    }
};

}  // namespace tarnwell
