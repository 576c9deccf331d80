/*
 * Builds the full JSON on top of the public one, adding the secret key and the session token, so a
 * field put into toPublicJson appears in both and must not be a secret.
 */
#include "temporary_credentials.h"

#include "dataset_clock.h"

namespace tarnwell::devserver {

Json TemporaryCredentials::toJson() const {
    Json json = toPublicJson();
    json["secretAccessKey"] = secretAccessKey;
    json["sessionToken"] = sessionToken;
    return json;
}

Json TemporaryCredentials::toPublicJson() const {
    return Json{{"accessKeyId", accessKeyId},
                {"bucket", bucket},
                {"key", objectKey},
                {"grant", grant == Grant::Write ? "write" : "read"},
                {"expiration", DatasetClock::isoText(expiration.time_since_epoch().count())}};
}

}  // namespace tarnwell::devserver
