#pragma once

#include "exception.h"

namespace tarnwell {

// A Left arrived where a caller asked for a parsed result and gave no way to handle it.
class CustomException : public Exception {
public:
    CustomException() = default;
    QString toString() const override { return QStringLiteral("CustomException"); }
};

}  // namespace tarnwell
