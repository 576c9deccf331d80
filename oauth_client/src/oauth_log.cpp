/*
 * Defines the log category, under the name that Qt's logging rules select.
 */
#include "oauth_client/oauth_log.h"

namespace tarnwell::oauth {

Q_LOGGING_CATEGORY(oauthLog, "tarnwell.oauth")

}  // namespace tarnwell::oauth
