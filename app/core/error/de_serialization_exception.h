#pragma once

#include "exception.h"

namespace tarnwell {

// A server response could not be decoded into its model.
class DeSerializationException : public Exception {
public:
    DeSerializationException() = default;
    QString toString() const override { return QStringLiteral("DeSerializationException"); }
};

}  // namespace tarnwell
