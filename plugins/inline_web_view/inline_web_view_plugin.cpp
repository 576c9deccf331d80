#include "inline_web_view/inline_web_view_plugin.h"

#include <QDir>
#include <QString>
#include <QUrl>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <memory>

#include "inline_web_view/shared_web_profile.h"
#include "tarnwell_channel/method_channel.h"

using tarnwell::channel::MethodCall;
using tarnwell::channel::MethodChannel;
using tarnwell::channel::MethodResult;

namespace {

void clearCookies(const MethodCall& call, MethodResult result) {
    const auto& arguments = call.arguments;
    if (!arguments.is_object() || !arguments.contains("userDataFolder")
        || !arguments["userDataFolder"].is_string()
        || arguments["userDataFolder"].get_ref<const std::string&>().empty()) {
        result.error("bad_arguments", "A text \"userDataFolder\" is required");
        return;
    }
    const QString folder = QString::fromStdString(arguments["userDataFolder"].get<std::string>());
    // A profile made here would create the folder it is asked to empty.
    if (!QDir(folder).exists()) {
        result.success();
        return;
    }
    // Until a page has loaded on the profile its cookie store only queues what it is asked,
    // and a queued deletion is lost when the program ends first: a blank page starts it.
    auto* page = new QWebEnginePage(tarnwell::plugins::SharedWebProfile::forFolder(folder));
    auto pending = std::make_shared<MethodResult>(std::move(result));
    QObject::connect(page, &QWebEnginePage::loadFinished, page, [page, pending](bool) {
        page->profile()->cookieStore()->deleteAllCookies();
        page->deleteLater();
        pending->success();
    });
    page->load(QUrl(QStringLiteral("about:blank")));
}

void handle(const MethodCall& call, MethodResult result) {
    if (call.method == "clearCookies") {
        clearCookies(call, std::move(result));
    } else {
        result.notImplemented();
    }
}

}  // namespace

extern "C" void InlineWebViewPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    MethodChannel(registrar->messenger, "tarnwell/inline_web_view").setMethodCallHandler(handle);
}
