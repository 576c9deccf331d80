/*
 * Passes the deletion of cookies on to a plug-in as one call that names the data folder; a failed
 * call throws to the awaiting caller.
 */
#include "oauth_client/channel_cookie_store.h"

#include "oauth_client/plugin_call.h"

namespace tarnwell::oauth {

QCoro::Task<void> ChannelCookieStore::deleteAllCookies(QString userDataFolder) {
    const std::string channelName = kChannel;
    const std::string method = "clearCookies";
    Json arguments{{"userDataFolder", userDataFolder.toStdString()}};
    co_await callPlugin(messenger_, channelName, method, std::move(arguments));
}

}  // namespace tarnwell::oauth
