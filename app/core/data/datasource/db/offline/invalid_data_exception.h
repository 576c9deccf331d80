#pragma once

#include "core/error/exception.h"

namespace tarnwell {

// Values that fail a table's own checks before they reach the engine: a required column
// missing, a null where none is allowed, a value of the wrong type.
class InvalidDataException : public Exception {
public:
    using Exception::Exception;
    QString toString() const override {
        return QStringLiteral("InvalidDataException: ") + message();
    }
};

}  // namespace tarnwell
