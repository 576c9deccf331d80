/*
 * Answers permission calls on a desktop, where no prompt is shown. The handler passes a call for
 * one permission to check and a call for a list to request; both validate the names first, then
 * take each status from the list of denied permissions. Nothing is stored here, so requesting a
 * permission does not change its status.
 */
#include "permissions/permissions_plugin.h"

#include <algorithm>
#include <array>
#include <string>

#include "denied_permissions.h"
#include "tarnwell_channel/method_channel.h"

using tarnwell::channel::Json;
using tarnwell::channel::MethodCall;
using tarnwell::channel::MethodChannel;
using tarnwell::channel::MethodResult;

namespace {

constexpr std::array<const char*, 6> kPermissions = {
    "camera", "microphone", "location", "locationWhenInUse", "photos", "photosAddOnly"};

// The type test comes first, so that the text is read only from a string.
bool isKnown(const Json& permission) {
    return permission.is_string()
           && std::ranges::any_of(kPermissions, [&permission](const char* name) {
                  return permission.get<std::string>() == name;
              });
}

// A desktop asks nobody: a permission is what the list of denied ones says.
std::string statusOf(const std::string& permission) {
    return tarnwell::plugins::isPermissionDenied(permission) ? "denied" : "granted";
}

// Both methods refuse with this text, which repeats the names of kPermissions and has to change
// with them.
void badPermission(MethodResult& result) {
    result.error("bad_arguments",
                 "A permission is one of camera, microphone, location, locationWhenInUse, "
                 "photos, photosAddOnly");
}

void check(const Json& arguments, MethodResult result) {
    if (!arguments.is_object() || !arguments.contains("permission")
        || !isKnown(arguments["permission"])) {
        badPermission(result);
        return;
    }
    result.success(statusOf(arguments["permission"].get<std::string>()));
}

// One unknown name refuses the whole list. An empty list passes and is answered with an empty
// object.
void request(const Json& arguments, MethodResult result) {
    if (!arguments.is_object() || !arguments.contains("permissions")
        || !arguments["permissions"].is_array()
        || !std::ranges::all_of(arguments["permissions"], isKnown)) {
        badPermission(result);
        return;
    }
    Json statuses = Json::object();
    for (const Json& permission : arguments["permissions"]) {
        // Keyed by name, so a permission that is listed twice appears once in the answer.
        statuses[permission.get<std::string>()] = statusOf(permission.get<std::string>());
    }
    result.success(std::move(statuses));
}

void handle(const MethodCall& call, MethodResult result) {
    if (call.method == "checkPermissionStatus") {
        check(call.arguments, std::move(result));
    } else if (call.method == "requestPermissions") {
        request(call.arguments, std::move(result));
    } else {
        result.notImplemented();
    }
}

}  // namespace

extern "C" void PermissionsPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    MethodChannel(registrar->messenger, "tarnwell/permissions").setMethodCallHandler(handle);
}
