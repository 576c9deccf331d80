#pragma once

#include "exception.h"

namespace tarnwell {

// Text that does not have the expected format: JSON that does not parse, a date that cannot be
// read.
class FormatException : public Exception {
public:
    explicit FormatException(QString message) : Exception(std::move(message)) {}
    QString toString() const override { return QStringLiteral("FormatException: ") + message(); }
};

}  // namespace tarnwell
