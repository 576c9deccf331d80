/*
 * Answers single queries and feeds a stream of changes from the same source, both by way of
 * connectivityResults(), which reduces a state to a list of one name. The query handler and the
 * stream handler each hold a share of the source, which may be null. The stream remembers the last
 * list it sent, so a change of state that leaves the list the same is not passed on.
 */
#include "connectivity_plugin_channels.h"

#include "tarnwell_channel/method_channel.h"

namespace tarnwell::plugins {

namespace {

using channel::EventChannel;
using channel::Json;
using Medium = QNetworkInformation::TransportMedium;

Json resultsJson(const NetworkState& state) {
    Json results = Json::array();
    for (const std::string& result : connectivityResults(state)) {
        results.push_back(result);
    }
    return results;
}

// Sends the results when listened to and whenever they change.
class ChangesStream final : public EventChannel::StreamHandler {
public:
    explicit ChangesStream(std::shared_ptr<Reachability> reachability)
        : reachability_(std::move(reachability)) {}
    // The connection calls back through a bare this, and the source can outlive the stream because
    // the query handler shares it, so the connection has to go here.
    ~ChangesStream() override { QObject::disconnect(connection_); }

    std::optional<EventChannel::Error> onListen(const Json&, channel::EventSink sink) override {
        // Ends an earlier listener's connection first. Overwriting connection_ without this would
        // leave the old one firing with no handle left to end it.
        onCancel();
        if (!reachability_) {
            return std::nullopt;
        }
        sink_ = std::move(sink);
        // Forgetting the last list lets the new listener get the current one at once, even when
        // nothing has changed since an earlier listener.
        sent_.reset();
        send();
        // With the source as context object, send() runs on the source's thread.
        connection_ = QObject::connect(reachability_.get(), &Reachability::stateChanged,
                                       reachability_.get(), [this] { send(); });
        return std::nullopt;
    }

    void onCancel() override {
        QObject::disconnect(connection_);
        sink_.reset();
    }

private:
    void send() {
        const std::optional<NetworkState> state = reachability_->state();
        if (!sink_ || !state) {
            return;
        }
        Json results = resultsJson(*state);
        // An empty sent_ differs from any list, so the first one goes out. Afterwards, Wi-Fi going
        // from local to online reach gives "wifi" both times and sends nothing.
        if (results != sent_) {
            sent_ = results;
            sink_->success(std::move(results));
        }
    }

    std::shared_ptr<Reachability> reachability_;
    std::optional<channel::EventSink> sink_;
    std::optional<Json> sent_;
    QMetaObject::Connection connection_;
};

}  // namespace

std::vector<std::string> connectivityResults(const NetworkState& state) {
    // Looked at before the medium, so a disconnected Ethernet reads "none". An unknown
    // reachability does not count as disconnected and still gives the medium's name.
    if (state.reachability == QNetworkInformation::Reachability::Disconnected) {
        return {"none"};
    }
    switch (state.medium) {
        case Medium::Ethernet:
            return {"ethernet"};
        case Medium::WiFi:
            return {"wifi"};
        case Medium::Cellular:
            return {"mobile"};
        case Medium::Bluetooth:
            return {"bluetooth"};
        case Medium::Unknown:
            break;
    }
    return {"other"};
}

void registerConnectivityChannels(const TwMessenger* messenger,
                                  std::shared_ptr<Reachability> reachability) {
    channel::MethodChannel(messenger, "tarnwell/connectivity")
        .setMethodCallHandler(
            [reachability](const channel::MethodCall& call, channel::MethodResult result) {
                if (call.method != "check") {
                    result.notImplemented();
                    return;
                }
                // A null source and a source that cannot tell end in the same error.
                const std::optional<NetworkState> state =
                    reachability ? reachability->state() : std::nullopt;
                if (!state) {
                    result.error("unavailable", "The platform tells nothing of the network");
                    return;
                }
                result.success(resultsJson(*state));
            });
    EventChannel(messenger, "tarnwell/connectivity/changes")
        .setStreamHandler(std::make_shared<ChangesStream>(std::move(reachability)));
}

}  // namespace tarnwell::plugins
