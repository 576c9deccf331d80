#pragma once

#include <QString>
#include <optional>

namespace tarnwell {

enum class ConnectivityResult { bluetooth, wifi, ethernet, mobile, none, vpn, other };

QString connectivityResultName(ConnectivityResult result);
// The result of a name as the connectivity plug-in gives it; nothing for an unknown name.
std::optional<ConnectivityResult> connectivityResultOf(const QString& name);

// The latest connectivity result, written by the root view's listener and read by analytics.
// Nothing waits for the network: this only fills an event parameter.
class ConnectivityStatus {
public:
    static std::optional<ConnectivityResult> latest();
    static void set(std::optional<ConnectivityResult> result);
};

}  // namespace tarnwell
