#pragma once

#include "core/error/exception.h"

namespace tarnwell {

// A value that the called code has no meaning for, such as a schema version without a
// migration step.
class InvalidArgumentException : public Exception {
public:
    using Exception::Exception;
    QString toString() const override {
        return QStringLiteral("Invalid argument(s): ") + message();
    }
};

}  // namespace tarnwell
