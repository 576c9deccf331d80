/*
 * Builds the text forms of exceptions, for this hierarchy and for foreign ones.
 */
#include "exception.h"

namespace tarnwell {

Exception::Exception(QString message) : message_(std::move(message)) {
    // what() returns a pointer into this string, so the converted bytes have to live as long as
    // the exception.
    what_ = message_.toStdString();
}

QString Exception::toString() const {
    return message_.isEmpty() ? QStringLiteral("Exception")
                              : QStringLiteral("Exception: ") + message_;
}

QString exceptionText(const std::exception& error) {
    // Null for an exception outside this hierarchy, whose what() is then read as UTF-8.
    const auto* known = dynamic_cast<const Exception*>(&error);
    return known != nullptr ? known->toString() : QString::fromUtf8(error.what());
}

}  // namespace tarnwell
