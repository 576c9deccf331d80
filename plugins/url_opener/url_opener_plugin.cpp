/*
 * Opens addresses from the channel in the desktop's handler, after checking the argument and then
 * the address.
 */
#include "url_opener/url_opener_plugin.h"

#include <QDesktopServices>
#include <QUrl>

#include "tarnwell_channel/method_channel.h"

using tarnwell::channel::MethodCall;
using tarnwell::channel::MethodChannel;
using tarnwell::channel::MethodResult;

namespace {

// "launch" {url}: opens the address with the system's handler and answers whether it could.
void handle(const MethodCall& call, MethodResult result) {
    if (call.method != "launch") {
        result.notImplemented();
        return;
    }
    if (!call.arguments.is_object() || !call.arguments.contains("url")
        || !call.arguments["url"].is_string()) {
        result.error("bad_arguments", "A text \"url\" is required");
        return;
    }
    // Strict mode refuses malformed addresses that Qt would otherwise try to repair.
    const QUrl url(QString::fromStdString(call.arguments["url"].get<std::string>()),
                   QUrl::StrictMode);
    // An address such as "example.org/a" is valid as a relative one, but without a scheme no
    // handler can be chosen.
    if (!url.isValid() || url.scheme().isEmpty()) {
        result.error("bad_url", "The address is not valid");
        return;
    }
    // A failed opening is answered as false, not as an error.
    result.success(QDesktopServices::openUrl(url));
}

}  // namespace

extern "C" void UrlOpenerPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    MethodChannel(registrar->messenger, "tarnwell/url_opener").setMethodCallHandler(handle);
}
