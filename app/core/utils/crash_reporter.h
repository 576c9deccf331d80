#pragma once

#include <exception>

#include "i_crash_reporter.h"

namespace tarnwell {

// The process-wide crash reporter. Until start-up installs one, reports are dropped.
class CrashReporter {
public:
    static ICrashReporter& instance();
    // Not owned; pass nullptr to go back to dropping reports.
    static void install(ICrashReporter* reporter);

    // Reports a caught exception with its text form; from any thread.
    static void recordException(const std::exception& error, const QString& reason = {});
};

}  // namespace tarnwell
