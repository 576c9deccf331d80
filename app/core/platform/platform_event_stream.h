#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/json.h"
#include "tarnwell_channel/method_response.h"

namespace tarnwell {

// The module's end of a plug-in's event stream on the module's messenger: listens with
// arguments, turns the subscription's envelopes into signals and cancels when destroyed.
// Envelopes of an earlier subscription are dropped, also while a new "listen" waits for its
// answer. A plug-in that does not answer "listen" (none registered) gives one error with the
// code "not_implemented".
//
// Note: one stream per channel name at a time. A second stream that listens on the same name
// takes the plug-in's subscription, and the first hears nothing more.
class PlatformEventStream : public QObject {
    Q_OBJECT
public:
    explicit PlatformEventStream(std::string name, QObject* parent = nullptr);
    ~PlatformEventStream() override;

    const std::string& name() const { return name_; }

    // Starts a subscription, replacing this stream's earlier one. Throws std::logic_error when
    // the module has no messenger.
    void listen(Json arguments = nullptr);
    // Ends the subscription; nothing more is signalled for it. Does nothing when not listening.
    void cancel();
    bool isListening() const { return listening_; }

signals:
    void event(const tarnwell::Json& value);
    void error(const QString& code, const QString& message, const tarnwell::Json& details);
    // The plug-in ended the subscription; the stream is no longer listening.
    void ended();

private:
    void answered(std::uint64_t listenNumber, const channel::MethodResponse& response);
    void received(const std::vector<uint8_t>& message);

    std::string name_;
    bool listening_ = false;
    // Counts this stream's listens, so that the answer of a replaced one is ignored.
    std::uint64_t listenNumber_ = 0;
    // The plug-in's number of the current subscription, once "listen" has answered.
    std::optional<std::int64_t> subscription_;
};

}  // namespace tarnwell
