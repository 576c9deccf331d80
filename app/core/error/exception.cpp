#include "exception.h"

namespace tarnwell {

Exception::Exception(QString message) : message_(std::move(message)) {
    what_ = message_.toStdString();
}

QString Exception::toString() const {
    return message_.isEmpty() ? QStringLiteral("Exception")
                              : QStringLiteral("Exception: ") + message_;
}

}  // namespace tarnwell
