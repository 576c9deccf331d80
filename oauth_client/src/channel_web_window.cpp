/*
 * Drives one window of the window plug-in. Commands go out as plug-in calls that carry the
 * window's id, and events come back through handleEvent(), which hands them to the listeners set
 * beforehand.
 */
#include "oauth_client/channel_web_window.h"

#include "oauth_client/plugin_call.h"

namespace tarnwell::oauth {

ChannelWebWindow::ChannelWebWindow(const TwMessenger* messenger, std::string channel, int windowId)
    : messenger_(messenger), channel_(std::move(channel)), windowId_(windowId) {
}

void ChannelWebWindow::setUrlRequestListener(UrlRequestListener listener) {
    urlRequestListener_ = std::move(listener);
}

void ChannelWebWindow::setClosedListener(ClosedListener listener) {
    closedListener_ = std::move(listener);
}

QCoro::Task<void> ChannelWebWindow::loadUrl(QUrl address) {
    const std::string method = "loadUrl";
    // The address travels percent-encoded, the same form in which handleEvent() reads one back.
    Json arguments{{"windowId", windowId_},
                   {"url", QString::fromUtf8(address.toEncoded()).toStdString()}};
    co_await callPlugin(messenger_, channel_, method, std::move(arguments));
}

QCoro::Task<void> ChannelWebWindow::close() {
    const std::string method = "close";
    Json arguments{{"windowId", windowId_}};
    co_await callPlugin(messenger_, channel_, method, std::move(arguments));
}

void ChannelWebWindow::handleEvent(const channel::MethodCall& event) {
    if (event.method == "onUrlRequest") {
        const auto url = event.arguments.find("url");
        // An event without a text "url", or one that arrives before a listener is set, is dropped.
        if (url != event.arguments.end() && url->is_string() && urlRequestListener_) {
            urlRequestListener_(
                QUrl::fromEncoded(QByteArray::fromStdString(url->get<std::string>())));
        }
    } else if (event.method == "onClosed" && !closed_) {
        // Set before the listener runs, so a repeated "onClosed" is not reported again, even if it
        // arrives during that call.
        closed_ = true;
        if (closedListener_) {
            closedListener_();
        }
    }
}

}  // namespace tarnwell::oauth
