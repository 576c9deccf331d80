#pragma once

#include "i_crash_reporter.h"

namespace tarnwell {

// Sends reports on the crash reporter's channel without waiting. With no handler on the other
// side, reports are dropped there.
class ChannelCrashReporter final : public ICrashReporter {
public:
    static constexpr const char* kChannel = "tarnwell/crash_reporter";

    void recordError(const QString& error, const QString& stackTrace,
                     const QString& reason) override;
    void log(const QString& line) override;
};

}  // namespace tarnwell
