#pragma once

#include <QString>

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
};

}  // namespace tarnwell::oauth
