#pragma once

#include <QString>
#include <chrono>

#include "network/request_timeouts.h"

namespace tarnwell::oauth {

// The client's registration at the identity platform. A public client: there is no secret.
struct Config {
    QString authorizationUrl;
    QString tokenUrl;
    QString clientId;
    QString responseType = QStringLiteral("code");
    // Plain http on the local host; sent as redirect_uri in every request.
    QString redirectUri;
    QString scope;
    // The secure-storage key of the token record.
    QString tokenIdentifier = QStringLiteral("Token");
    // The longest a request to the token endpoint may take, answer and all.
    std::chrono::milliseconds tokenRequestTimeout =
        network::RequestTimeouts::fromBuildSettings().wholeCall;
};

}  // namespace tarnwell::oauth
