#pragma once

#include "exception.h"

namespace tarnwell {

// A database look-up that a sign-in or registration step depends on failed.
class DBException : public Exception {
public:
    DBException() = default;
    QString toString() const override { return QStringLiteral("DBException"); }
};

}  // namespace tarnwell
