#pragma once

#include <QString>

namespace tarnwell::oauth {

// The given number of bytes from the system's cryptographically secure source, as base64url
// without padding.
QString randomUrlSafeText(int byteCount);

}  // namespace tarnwell::oauth
