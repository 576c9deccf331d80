#pragma once

#include <QLoggingCategory>

namespace tarnwell::oauth {

// The developer log of the sign-in client. Nothing secret is ever written to it: no token, code
// or stored record.
Q_DECLARE_LOGGING_CATEGORY(oauthLog)

}  // namespace tarnwell::oauth
