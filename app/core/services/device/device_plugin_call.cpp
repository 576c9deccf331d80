/*
 * Invokes a plug-in method and turns the two channel exceptions into the one error type that the
 * device services throw.
 */
#include "device_plugin_call.h"

#include <optional>

#include "core/error/platform_exception.h"
#include "core/platform/platform_channel.h"
#include "quillmere/src/core/device_service_error.h"

namespace tarnwell {

QCoro::Task<Json> callDevicePlugin(std::string channel, std::string method, Json arguments) {
    std::optional<quillmere::DeviceServiceError> failure;
    try {
        co_return co_await PlatformChannel(channel).invoke(method, std::move(arguments));
    } catch (const PlatformException& error) {
        failure.emplace(error.code(), error.message());
    } catch (const MissingPluginException& error) {
        failure.emplace(QStringLiteral("not_implemented"), error.message());
    }
    // Reached only from a handler, so failure is set; other exceptions pass through unchanged.
    throw *failure;
}

}  // namespace tarnwell
