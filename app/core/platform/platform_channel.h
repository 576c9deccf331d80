#pragma once

#include <QCoroTask>
#include <string>

#include "core/utils/json.h"
#include "tarnwell_channel/method_channel.h"

namespace tarnwell {

// A method channel to a plug-in on the module's messenger.
class PlatformChannel {
public:
    explicit PlatformChannel(std::string name);

    // The module's messenger, set once when the engine starts the module.
    static void setMessenger(const TwMessenger* messenger);
    static const TwMessenger* messenger();

    // The call's result; an error answer throws PlatformException, no answer
    // MissingPluginException.
    [[nodiscard]] QCoro::Task<Json> invoke(std::string method, Json arguments = nullptr) const;
    // Sends the call and does not wait for, or look at, the answer.
    void send(const std::string& method, Json arguments = nullptr) const;

private:
    std::string name_;
};

}  // namespace tarnwell
