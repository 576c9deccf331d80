#pragma once

#include <QString>

namespace tarnwell {

// Where caught errors are reported. Reports are never awaited and never fail the caller.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    // A non-fatal error with its stack trace (empty when there is none) and an optional reason.
    virtual void recordError(const QString& error, const QString& stackTrace,
                             const QString& reason = {}) = 0;
    virtual void log(const QString& line) = 0;
};

}  // namespace tarnwell
