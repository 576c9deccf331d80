#pragma once

#include <QString>

namespace tarnwell {

// Temporary credentials for one request. Never logged, shown or stored.
struct AwsCredentials {
    QString accessKeyId;
    QString secretAccessKey;
    QString sessionToken;  // empty when the credentials are not temporary
};

}  // namespace tarnwell
