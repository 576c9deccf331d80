/*
 * Sends method calls to plug-ins over one messenger that the whole module shares. The messenger
 * has to be set before invoke, which otherwise fails with std::logic_error, while send does
 * nothing without it. invoke waits for the response and turns its kind into a result or an
 * exception.
 */
#include "platform_channel.h"

#include <stdexcept>

#include "core/error/platform_exception.h"

namespace tarnwell {

namespace {

// Borrowed and not owned: whoever sets it must keep it valid while channels use it.
const TwMessenger* moduleMessenger = nullptr;

channel::MethodChannel channelOn(const std::string& name) {
    if (moduleMessenger == nullptr) {
        throw std::logic_error("The module's messenger is not set");
    }
    return channel::MethodChannel(moduleMessenger, name);
}

}  // namespace

PlatformChannel::PlatformChannel(std::string name) : name_(std::move(name)) {
}

void PlatformChannel::setMessenger(const TwMessenger* messenger) {
    moduleMessenger = messenger;
}

const TwMessenger* PlatformChannel::messenger() {
    return moduleMessenger;
}

QCoro::Task<Json> PlatformChannel::invoke(std::string method, Json arguments) const {
    // Copied before the first suspension: the channel object may be a temporary.
    const std::string name = name_;
    // The temporary channel lives until the awaited expression ends, so it outlasts the wait. The
    // method name is not moved, because the exception text below still needs it.
    const channel::MethodResponse response =
        co_await channelOn(name).call(method, std::move(arguments));
    switch (response.kind()) {
        case channel::MethodResponse::Kind::Success:
            co_return response.result();
        case channel::MethodResponse::Kind::Error:
            throw PlatformException(QString::fromStdString(response.errorCode()),
                                    QString::fromStdString(response.errorMessage()));
        // Leaves the switch for the throw after it, so each path either returns a result or
        // throws.
        case channel::MethodResponse::Kind::NotImplemented:
            break;
    }
    throw MissingPluginException(QString::fromStdString("No implementation found for method "
                                                        + method + " on channel " + name));
}

void PlatformChannel::send(const std::string& method, Json arguments) const {
    if (moduleMessenger != nullptr) {
        channel::MethodChannel(moduleMessenger, name_).invokeMethod(method, std::move(arguments));
    }
}

}  // namespace tarnwell
