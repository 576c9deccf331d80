#pragma once

#include <QString>
#include <vector>

#include "core/platform/platform_channel.h"
#include "core/presentation/utils/url_opener.h"
#include "message_router.h"
#include "tarnwell_channel/method_channel.h"

namespace tarnwell::testing {

// The system's address opener while it lives: writes down each address asked for and answers
// that it opened it, or refuses when told so.
class RecordingUrlOpener {
public:
    explicit RecordingUrlOpener(bool opens = true) {
        PlatformChannel::setMessenger(router_.messenger());
        channel::MethodChannel(router_.messenger(), UrlOpener::kChannel)
            .setMethodCallHandler([this, opens](const channel::MethodCall& call,
                                                channel::MethodResult result) {
                opened.push_back(QString::fromStdString(call.arguments["url"].get<std::string>()));
                if (opens) {
                    result.success(true);
                } else {
                    result.error("unavailable", "no browser");
                }
            });
    }
    ~RecordingUrlOpener() { PlatformChannel::setMessenger(nullptr); }
    RecordingUrlOpener(const RecordingUrlOpener&) = delete;
    RecordingUrlOpener& operator=(const RecordingUrlOpener&) = delete;

    std::vector<QString> opened;

private:
    engine::MessageRouter router_;
};

}  // namespace tarnwell::testing
