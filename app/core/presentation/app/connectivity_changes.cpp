/*
 * Turns the platform's connectivity events into the changed signal: JSON from the stream goes
 * through connectivityResultsOf to add, which emits the list.
 */
#include "connectivity_changes.h"

#include "core/platform/platform_event_stream.h"

namespace tarnwell {

namespace {

QList<ConnectivityResult> connectivityResultsOf(const Json& names) {
    QList<ConnectivityResult> results;
    // Anything but an array gives an empty list, which is still emitted.
    if (!names.is_array()) {
        return results;
    }
    for (const Json& name : names) {
        if (!name.is_string()) {
            continue;
        }
        if (const auto result =
                connectivityResultOf(QString::fromStdString(name.get<std::string>()))) {
            results << *result;
        }
    }
    return results;
}

}  // namespace

ConnectivityChanges& ConnectivityChanges::instance() {
    static ConnectivityChanges changes;
    return changes;
}

// Defined here because deleting the stream held by the unique_ptr needs its full type, which the
// header only declares.
ConnectivityChanges::ConnectivityChanges() = default;

ConnectivityChanges::~ConnectivityChanges() {
    // At the process's end the messenger may be gone already: nothing is cancelled on it.
    static_cast<void>(stream_.release());
}

void ConnectivityChanges::listenToPlatform() {
    stream_ = std::make_unique<PlatformEventStream>("tarnwell/connectivity/changes");
    // Connected before listen is called, so no event arrives unheard.
    connect(stream_.get(), &PlatformEventStream::event, this,
            [this](const Json& names) { add(connectivityResultsOf(names)); });
    stream_->listen();
}

void ConnectivityChanges::stopListening() {
    stream_.reset();
}

}  // namespace tarnwell
