/*
 * Sends the address, percent-encoded, to the plug-in's "launch" method and reduces the answer to
 * true or false.
 */
#include "url_opener.h"

#include <QDebug>

#include "core/error/exception.h"
#include "core/platform/platform_channel.h"

namespace tarnwell {

QCoro::Task<bool> UrlOpener::open(QUrl url) {
    const std::string method = "launch";
    Json arguments = Json::object();
    arguments["url"] = url.toString(QUrl::FullyEncoded);
    try {
        const Json answer = co_await PlatformChannel(kChannel).invoke(method, std::move(arguments));
        // An answer of another type, null included, counts as not opened; the type test comes
        // first, so get is reached only with a boolean.
        const bool opened = answer.is_boolean() && answer.get<bool>();
        co_return opened;
    } catch (const Exception& error) {
        qWarning().noquote() << "Could not open" << url.toString() << ":" << error.toString();
    }
    co_return false;
}

}  // namespace tarnwell
