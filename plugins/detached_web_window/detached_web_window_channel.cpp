/*
 * Keeps the open web windows under integer ids, carries calls to them and sends their events back
 * on a channel of its own. open() gives out an id, loadUrl() and close() look it up, and
 * windowClosed() forgets it. A close by the user and a close by call both reach windowClosed()
 * through the window's closed listener. An entry's pointer can be null, so it is checked before
 * use.
 */
#include "detached_web_window_channel.h"

#include "tarnwell_channel/method_channel.h"

namespace tarnwell::plugins {

namespace {

// Gives none for a missing id and for one of another type, such as the text "3".
std::optional<int> windowIdOf(const channel::Json& arguments) {
    if (!arguments.is_object() || !arguments.contains("windowId")
        || !arguments["windowId"].is_number_integer()) {
        return std::nullopt;
    }
    return arguments["windowId"].get<int>();
}

}  // namespace

// Deletes outright rather than calling close(): the windows' closeEvent() does not run, so
// windowClosed() cannot erase entries while this loop walks the map.
DetachedWebWindowChannel::~DetachedWebWindowChannel() {
    for (auto& [id, window] : windows_) {
        delete window.data();
    }
}

void DetachedWebWindowChannel::handle(const channel::MethodCall& call,
                                      channel::MethodResult result) {
    if (call.method == "open") {
        open(call.arguments, std::move(result));
    } else if (call.method == "loadUrl") {
        loadUrl(call.arguments, std::move(result));
    } else if (call.method == "close") {
        close(call.arguments, std::move(result));
    } else {
        result.notImplemented();
    }
}

void DetachedWebWindowChannel::open(const channel::Json& arguments, channel::MethodResult result) {
    const auto options = DetachedWebWindowOptions::fromJson(arguments);
    if (!options) {
        result.error("bad_arguments", options.error());
        return;
    }
    // Taken before the window is built because both listeners capture it. Refused arguments return
    // earlier and use up no id.
    const int windowId = nextWindowId_++;
    auto* window = new DetachedWebWindow(
        *options,
        [this, windowId](const QUrl& address) {
            sendEvent("onUrlRequest",
                      {{"windowId", windowId}, {"url", address.toEncoded().toStdString()}});
        },
        [this, windowId] { windowClosed(windowId); });
    windows_[windowId] = window;
    result.success(channel::Json{{"windowId", windowId}});
}

// On null the error has already been answered through result, so the caller must return without
// answering again. Otherwise result is untouched and the caller still owes the answer.
DetachedWebWindow* DetachedWebWindowChannel::windowFor(const channel::Json& arguments,
                                                       channel::MethodResult& result) {
    const auto windowId = windowIdOf(arguments);
    if (!windowId) {
        result.error("bad_arguments", "An integer \"windowId\" is required");
        return nullptr;
    }
    const auto found = windows_.find(*windowId);
    if (found == windows_.end() || found->second.isNull()) {
        result.error("unknown_window", "No window is open with that id");
        return nullptr;
    }
    return found->second.data();
}

void DetachedWebWindowChannel::loadUrl(const channel::Json& arguments,
                                       channel::MethodResult result) {
    if (!arguments.is_object() || !arguments.contains("url") || !arguments["url"].is_string()) {
        result.error("bad_arguments", "A text \"url\" is required");
        return;
    }
    DetachedWebWindow* window = windowFor(arguments, result);
    if (window == nullptr) {
        return;
    }
    // The text is read as already percent-encoded, the same form in which onUrlRequest sends
    // addresses out. It is checked after the window, so an unknown window is reported ahead of an
    // invalid address.
    const QUrl address =
        QUrl::fromEncoded(QByteArray::fromStdString(arguments["url"].get<std::string>()));
    if (!address.isValid()) {
        result.error("bad_arguments", "\"url\" is not a valid address");
        return;
    }
    window->load(address);
    result.success();
}

void DetachedWebWindowChannel::close(const channel::Json& arguments, channel::MethodResult result) {
    const auto windowId = windowIdOf(arguments);
    if (!windowId) {
        result.error("bad_arguments", "An integer \"windowId\" is required");
        return;
    }
    // Closing ends in windowClosed(), which forgets the window.
    const auto found = windows_.find(*windowId);
    // An id with no open window is no error, so closing the same window twice succeeds both times.
    if (found != windows_.end() && !found->second.isNull()) {
        found->second->close();
    }
    // The entry that found points to may be erased by now, so it must not be used from here on.
    result.success();
}

void DetachedWebWindowChannel::windowClosed(int windowId) {
    const auto found = windows_.find(windowId);
    if (found != windows_.end()) {
        if (!found->second.isNull()) {
            // Deferred because this runs inside the window's own closeEvent(), which still has to
            // return through the object.
            found->second->deleteLater();
        }
        windows_.erase(found);
    }
    // Sent after the entry is gone, so a call made in response already finds the id unknown.
    sendEvent("onClosed", {{"windowId", windowId}});
}

void DetachedWebWindowChannel::sendEvent(const std::string& method, channel::Json arguments) const {
    // Nobody may be listening; the answer does not matter.
    channel::MethodChannel(messenger_, kEventChannel).invokeMethod(method, std::move(arguments));
}

}  // namespace tarnwell::plugins
