/*
 * Turns each report into a JSON message on one named platform channel and keeps no state between
 * calls.
 */
#include "channel_crash_reporter.h"

#include "core/platform/platform_channel.h"

namespace tarnwell {

void ChannelCrashReporter::recordError(const QString& error, const QString& stackTrace,
                                       const QString& reason) {
    Json arguments{{"exception", error}, {"stackTrace", stackTrace}, {"fatal", false}};
    // The key is sent even without a reason, as JSON null instead of an empty text.
    arguments["reason"] = reason.isEmpty() ? Json() : Json(reason);
    PlatformChannel(kChannel).send("recordError", std::move(arguments));
}

void ChannelCrashReporter::log(const QString& line) {
    PlatformChannel(kChannel).send("log", Json{{"message", line}});
}

}  // namespace tarnwell
