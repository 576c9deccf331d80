/*
 * Keeps one process-wide connectivity result and translates results to and from their names. What
 * set stores is what latest returns until the next set; before the first one, or after a set with
 * nullopt, there is no result. The variable has no lock, so writer and readers must share a
 * thread.
 */
#include "connectivity_status.h"

namespace tarnwell {

namespace {

std::optional<ConnectivityResult> latestResult;

}  // namespace

QString connectivityResultName(ConnectivityResult result) {
    switch (result) {
        case ConnectivityResult::bluetooth:
            return QStringLiteral("bluetooth");
        case ConnectivityResult::wifi:
            return QStringLiteral("wifi");
        case ConnectivityResult::ethernet:
            return QStringLiteral("ethernet");
        case ConnectivityResult::mobile:
            return QStringLiteral("mobile");
        case ConnectivityResult::none:
            return QStringLiteral("none");
        case ConnectivityResult::vpn:
            return QStringLiteral("vpn");
        case ConnectivityResult::other:
            // Leaves the switch for the return below, which also serves a value outside the
            // enumeration.
            break;
    }
    return QStringLiteral("other");
}

std::optional<ConnectivityResult> connectivityResultOf(const QString& name) {
    // Compares with the names connectivityResultName makes, so both directions agree. A new
    // enumerator must join this list as well, or its name gives nullopt. The match is exact:
    // "wifi" is found, "WiFi" is not.
    for (ConnectivityResult result :
         {ConnectivityResult::bluetooth, ConnectivityResult::wifi, ConnectivityResult::ethernet,
          ConnectivityResult::mobile, ConnectivityResult::none, ConnectivityResult::vpn,
          ConnectivityResult::other}) {
        if (connectivityResultName(result) == name) {
            return result;
        }
    }
    return std::nullopt;
}

std::optional<ConnectivityResult> ConnectivityStatus::latest() {
    return latestResult;
}

void ConnectivityStatus::set(std::optional<ConnectivityResult> result) {
    latestResult = result;
}

}  // namespace tarnwell
