/*
 * An exception whose text is a fixed prefix followed by the message it was built with.
 */
#pragma once

#include "core/error/exception.h"

namespace tarnwell {

class UnsupportedOperationException : public Exception {
public:
    using Exception::Exception;
    QString toString() const override {
        return QStringLiteral("Unsupported operation: ") + message();
    }
};

}  // namespace tarnwell
