#pragma once

#include "core/error/exception.h"

namespace tarnwell {

// An error of the SQLite engine. The message is the engine's; it never holds the statement, so
// no value bound to a statement, nor the passphrase, reaches a log or a failure text.
class SqliteException : public Exception {
public:
    SqliteException(int extendedCode, QString message)
        : Exception(std::move(message)), extendedCode_(extendedCode) {}

    int extendedCode() const { return extendedCode_; }
    int primaryCode() const { return extendedCode_ & 0xff; }
    QString toString() const override {
        return QStringLiteral("SqliteException(%1): %2").arg(extendedCode_).arg(message());
    }

private:
    int extendedCode_;
};

}  // namespace tarnwell
